#!/usr/bin/env python3
"""Validates JSON files against a JSON Schema (draft 2020-12): exit 0 when all
are valid, 1 with the first error of each invalid one on standard error."""
import json
import sys

import jsonschema


def main(schema_path, paths):
    with open(schema_path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema, format_checker=jsonschema.FormatChecker())
    failed = False
    for path in paths:
        with open(path, encoding="utf-8") as data_file:
            data = json.load(data_file)
        for error in validator.iter_errors(data):
            print(f"{path}: {error.json_path}: {error.message}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
