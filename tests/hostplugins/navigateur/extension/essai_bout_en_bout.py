"""The extension with the real native program, in Chromium (the relay
road): the browser starts elvorin-pair from the build's native-messaging
manifest, and the program accepts the extension (its identifier is the one
the manifest's key gives) and serves it while the port is open.

    essai_bout_en_bout.py EXTENSION_FOLDER NATIVE_MANIFEST
"""

import sys
import time
import unittest

import pilotes

EXTENSION = None
MANIFESTE = None


class BoutEnBout(unittest.TestCase):
    def test_le_programme_natif_accepte_l_extension_et_reste(self):
        hote = pilotes.HoteScripte()
        b = pilotes.Chromium(EXTENSION, hote, manifeste=MANIFESTE)
        try:
            origine = "chrome-extension://%s/" % pilotes.ID_CHROMIUM

            def programme():
                return [l for l in b.descendants() if l and l[0].endswith("/elvorin-pair") and origine in l]

            lignes = pilotes.attends(programme, 30, 0.2, "elvorin-pair")
            # A refused caller ends at once with status 1: still there
            # after a while, it took the extension.
            time.sleep(2)
            self.assertTrue(programme(), lignes)
        finally:
            b.ferme()
            hote.ferme()


if __name__ == "__main__":
    EXTENSION = sys.argv[1]
    MANIFESTE = sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
