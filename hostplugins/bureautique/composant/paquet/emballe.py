#!/usr/bin/env python3
"""Packs the extension: emballe.py OUT.oxt NAME=FILE... Entries are written
in the order of their names, each dated 1980-01-01 00:00 with the same
permissions, so that the same files always give the same bytes."""
import sys
import zipfile


def main():
    sortie = sys.argv[1]
    entrees = sorted(a.split("=", 1) for a in sys.argv[2:])
    with zipfile.ZipFile(sortie + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
        for nom, chemin in entrees:
            info = zipfile.ZipInfo(nom, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = (0o755 if nom.endswith(".so") else 0o644) << 16
            info.create_system = 3
            with open(chemin, "rb") as f:
                z.writestr(info, f.read(), compresslevel=9)
    import os
    os.replace(sortie + ".tmp", sortie)


if __name__ == "__main__":
    main()
