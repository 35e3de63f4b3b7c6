#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks a Debian copyright file: machine-readable, with the text of every
licence it names, and the program licensed GPL-3+ by The Skerrow developers.
Debian's own Python, for which python3-debian is installed.
Usage: check_copyright.py <copyright-file>"""
import sys

from debian.copyright import Copyright, Error

with open(sys.argv[1], encoding="utf-8") as file:
    try:
        copyright = Copyright(file, strict=True)
    except Error as error:
        sys.exit(f"not machine-readable: {error}")

texts = {paragraph.license.synopsis for paragraph in copyright.all_license_paragraphs()}
for paragraph in copyright.all_files_paragraphs():
    if not paragraph.license.text and paragraph.license.synopsis not in texts:
        sys.exit(f"no text for the licence {paragraph.license.synopsis}")

everything = copyright.find_files_paragraph("*")
if (everything is None or "The Skerrow developers" not in everything.copyright
        or everything.license.synopsis != "GPL-3+"):
    sys.exit("the program is not GPL-3+ by The Skerrow developers")
