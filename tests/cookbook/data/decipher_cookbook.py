#!/usr/bin/env python3
"""Turns a protected cookbook file back into the plain SQLite file.

Written from the description of the cipher alone, as a check of the program's
own writer: usage  decipher_cookbook.py KEY-TEXT PROTECTED-FILE OUTPUT-FILE
Exit status 0 on success, 1 when the key check fails, 2 on bad usage.
"""
import re
import sys

BLOCK = 256


def key_number(text):
    # The key text read as a signed decimal 32-bit number, 0 when it is none,
    # widened to 64 bits with its sign.
    if not re.fullmatch(r"\s*[+-]?[0-9]+\s*", text):
        return 0
    value = int(text.strip())
    if not -2**31 <= value < 2**31:
        return 0
    return value & 0xFFFFFFFFFFFFFFFF


def decipher(data, parts):
    out = bytearray(len(data))
    previous = 0
    for i, c in enumerate(data):
        out[i] = c ^ parts[i % 8] ^ previous
        previous = c
    return bytes(out)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    key_text, source, target = argv[1], argv[2], argv[3]
    number = key_number(key_text)
    parts = [(number >> (8 * i)) & 0xFF for i in range(8)]
    check = key_text.encode("utf-8")
    with open(source, "rb") as f:
        data = f.read()
    if decipher(data[:len(check)], parts) != check:
        print("key check failed", file=sys.stderr)
        return 1
    body = data[len(check):]
    with open(target, "wb") as f:
        for start in range(0, len(body), BLOCK):
            f.write(decipher(body[start:start + BLOCK], parts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
