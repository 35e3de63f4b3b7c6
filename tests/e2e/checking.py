# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The checks of the Python tests of the built game: each passed check is
printed, and the first that fails ends the test with its words."""


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what, flush=True)
