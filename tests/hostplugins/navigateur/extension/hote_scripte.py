"""The scripted native host of the extension's tests: the browser starts it
as its native-messaging host; it connects to the test on the loopback port
given first on its command line and forwards, both ways, every message:
the browser's (4-byte little-endian length, then JSON) as JSON lines to the
test, and the test's lines as native messages to the browser. It ends when
either side closes."""

import json
import os
import socket
import struct
import sys
import threading


def main():
    port = int(sys.argv[1])
    test = socket.create_connection(("127.0.0.1", port))
    entree = sys.stdin.buffer
    sortie = sys.stdout.buffer

    def vers_navigateur():
        tampon = b""
        while True:
            bloc = test.recv(1 << 20)
            if not bloc:
                break
            tampon += bloc
            while b"\n" in tampon:
                ligne, tampon = tampon.split(b"\n", 1)
                donnees = json.dumps(json.loads(ligne), ensure_ascii=False).encode()
                sortie.write(struct.pack("<I", len(donnees)) + donnees)
                sortie.flush()
        # The test's end closed: the host ends (the browser sees its port
        # close); sys.exit would end this thread only.
        os._exit(0)

    threading.Thread(target=vers_navigateur, daemon=True).start()
    while True:
        tete = entree.read(4)
        if len(tete) < 4:
            break
        (n,) = struct.unpack("<I", tete)
        donnees = entree.read(n)
        if len(donnees) < n:
            break
        test.sendall(json.dumps(json.loads(donnees), ensure_ascii=False).encode() + b"\n")
    test.close()


if __name__ == "__main__":
    main()
