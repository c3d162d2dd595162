#!/usr/bin/python3
"""The peer of bench_messagesnatifs: CPython's json.loads on the bytes of a
file (a native message's JSON text), decoded from UTF-8 and parsed as many
times as asked. Prints the median seconds of one decoding:

    secondes 0.001234

Exit status 2 on bad usage."""

import json
import statistics
import sys
import time


def main():
    if len(sys.argv) != 3:
        print("usage: pair_json.py FICHIER FOIS", file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as f:
        octets = f.read()
    durees = []
    for _ in range(int(sys.argv[2])):
        debut = time.perf_counter()
        json.loads(octets.decode("utf-8"))
        durees.append(time.perf_counter() - debut)
    print("secondes %.9f" % statistics.median(durees))
    return 0


if __name__ == "__main__":
    sys.exit(main())
