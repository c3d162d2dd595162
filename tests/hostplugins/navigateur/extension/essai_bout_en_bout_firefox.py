"""The extension with the real native program, in Firefox ESR (the window's
road): the browser starts elvorin-pair from the build's native-messaging
manifest; a tool chosen on a text area (the shortcut) registers the
window's text server «ElvorinFirefox-1-0»; the application's side
(application-fenetre, over IPC as the application reaches a window)
synchronises it, reads the text area's text, and its correction lands in
the text area.

    essai_bout_en_bout_firefox.py EXTENSION_XPI NATIVE_MANIFEST APPLICATION
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import pilotes

ICI = os.path.dirname(os.path.abspath(__file__))
EXTENSION = None
MANIFESTE = None
APPLICATION = None
SORTIES = os.environ.get("ELVORIN_SORTIES_ESSAI", tempfile.gettempdir())
ALT, MAJ = "\ue00a", "\ue008"
TEXTE = "Il a vu son 19ème carnet de zibroulettes.\nLe second paragraphe reste tel quel."
CORRIGE = "Il a vu son 19e carnet de zibroulettes.\nLe second paragraphe reste tel quel."


class BoutEnBout(unittest.TestCase):
    def setUp(self):
        # The servers' folder: the program the browser starts and the
        # application's side must share it.
        self.services = tempfile.mkdtemp(prefix="elvorin-ipc.")
        os.chmod(self.services, 0o700)
        self.ancien = os.environ.get("XDG_RUNTIME_DIR")
        os.environ["XDG_RUNTIME_DIR"] = self.services
        self.pages = pilotes.ServeurPages(os.path.join(ICI, "pages"))
        self.hote = pilotes.HoteScripte()
        self.donnees = None
        self.b = None

    def lance(self, version=None):
        """Starts the browser; with a version, an application of that
        version installed (its data folder's bundle information), which
        the program the browser starts reads."""
        if version is not None:
            self.donnees = tempfile.mkdtemp(prefix="elvorin-donnees.")
            with open(os.path.join(self.donnees, "Info.plist"), "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0"?><plist version="1.0"><dict><key>CFBundleVersion</key>'
                        "<string>%s</string></dict></plist>" % version)
            os.environ["ELVORIN_DATA"] = self.donnees
        self.b = pilotes.Firefox(EXTENSION, self.hote, manifeste=MANIFESTE)

    def tearDown(self):
        if self.b is not None:
            self.b.ferme()
        if self.donnees is not None:
            os.environ.pop("ELVORIN_DATA", None)
            shutil.rmtree(self.donnees, ignore_errors=True)
        self.pages.arrete()
        self.hote.ferme()
        if self.ancien is None:
            os.environ.pop("XDG_RUNTIME_DIR", None)
        else:
            os.environ["XDG_RUNTIME_DIR"] = self.ancien
        shutil.rmtree(self.services, ignore_errors=True)

    def test_une_correction_de_l_application_arrive_dans_la_zone_de_texte(self):
        self.lance("7.6.0")
        self.b.va(self.pages.url("vide.html"))
        self.b.script("document.body.innerHTML = '<textarea id=a rows=4 cols=60></textarea>';"
                      " a.value = arguments[0]; window.entrees = 0;"
                      " a.addEventListener('input', () => window.entrees++); a.focus();", TEXTE)
        time.sleep(0.5)
        self.b.touches([("down", ALT), ("down", MAJ), ("down", "C"), ("up", "C"), ("up", MAJ), ("up", ALT)])
        application = subprocess.run([APPLICATION, "ElvorinFirefox-1-0", "19ème", "19e"], capture_output=True,
                                     timeout=120)
        self.assertEqual(application.returncode, 0, application.stderr.decode(errors="replace"))
        lu = json.loads(application.stdout.decode())
        # The synchronisation read the text area (line ends as it holds them).
        self.assertEqual(lu["texte"], TEXTE)
        self.assertEqual(lu["corrige"], 1)
        self.assertEqual(lu["apres"], CORRIGE)
        self.assertEqual(self.b.script("return a.value;"), CORRIGE)
        self.assertEqual(self.b.script("return window.entrees;"), 1)
        self.b.capture(os.path.join(SORTIES, "firefox-bout-en-bout.png"))

    def test_la_page_des_options_montre_l_etat_et_le_menu_du_programme(self):
        # The program answers the extension's first question: no
        # application installed here, and the default tools menu.
        self.lance()
        self.b.contexte("chrome")
        adresse = self.b.script("return WebExtensionPolicy.getByID(arguments[0]).getURL('options.html');",
                                pilotes.ID_FIREFOX)
        self.b.contexte("content")

        def lis():
            self.b.va(adresse)
            pilotes.attends(lambda: self.b.script("return document.body.dataset.pret === '1';"), quoi="options")
            return self.b.script("return [application.textContent,"
                                 " Array.from(document.querySelectorAll('button')).map(b => b.dataset.code)];")

        etat = pilotes.attends(lambda: (lambda e: e if e[0] == "non jointe" else None)(lis()), 30, 0.5, "état")
        self.assertEqual(etat[1], ["C0", "D0", "G0"])


if __name__ == "__main__":
    EXTENSION = os.path.abspath(sys.argv[1])
    MANIFESTE = sys.argv[2]
    APPLICATION = sys.argv[3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
