#!/usr/bin/env python3
"""Reads a CSV file with Python's csv module (RFC 4180 quoting, UTF-8) and
prints its rows as one JSON array of arrays, for tests to compare."""
import csv
import json
import sys

with open(sys.argv[1], encoding="utf-8", newline="") as csv_file:
    print(json.dumps(list(csv.reader(csv_file)), ensure_ascii=False))
