# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The ending of the Python tests' child processes."""

import subprocess

# A child asked to end is killed once it has had this long.
END_SECONDS = 10


def stop(child):
    """Ends a child still running: asks it to end, kills it if it does not,
    and reaps it."""
    if child.poll() is not None:
        return
    child.terminate()
    try:
        child.wait(END_SECONDS)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()
