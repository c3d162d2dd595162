"""The extension in Firefox ESR with the real programs, as a person uses
it: a page of the loopback server whose text area holds the example text;
the corrector is chosen on it in the browser's own context menu (opened by
a right click, «Correcteur» under «Elvorin» picked in the browser's
chrome); the browser starts elvorin-pair from the build's native-messaging
manifest, which starts the registered application (a bundle of version 7.6
holding the built program) in the background; its corrector window comes
up on the virtual display with the text's detections, «19ème» among them
(picture firefox-correcteur.png); Control-Right twice in it moves from «a»
to «19ème», and its «Corriger» button, pressed through the accessibility
bus, corrects it in the text area, which gets one input event; Control-Z
in the text area brings «19ème» back (picture of the page after the
correction, firefox-corrige.png).

Before any tool, the extension's options page reads the registered
application's version («Elvorin 7.6») and the default tools without
starting it; the first tool chosen (the shortcut in a text area) starts it.

    essai_application_firefox.py EXTENSION_XPI NATIVE_MANIFEST ELVORIN DATA CADRES_ATSPI FENETRE_X
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import pilotes
from application_installee import CORRECTEUR, Installation, presse

ICI = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(ICI))))
SORTIES = os.environ.get("ELVORIN_SORTIES_ESSAI", tempfile.gettempdir())
CTRL = "\ue009"
ALT, MAJ = "\ue00a", "\ue008"
EXTENSION = MANIFESTE = ELVORIN = DONNEES = CADRES_ATSPI = FENETRE_X = None


class Application(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SOURCES, "exemples", "texte.txt"), encoding="utf-8") as f:
            self.texte = f.read()
        self.installation = Installation(ELVORIN, DONNEES)
        self.pages = pilotes.ServeurPages(os.path.join(ICI, "pages"))
        self.hote = pilotes.HoteScripte()
        self.b = None

    def tearDown(self):
        if self.b is not None:
            self.b.ferme()
        self.pages.arrete()
        self.hote.ferme()
        self.installation.ferme()

    def test_le_correcteur_corrige_la_zone_de_texte_et_control_z_la_retablit(self):
        self.b = pilotes.Firefox(EXTENSION, self.hote, manifeste=MANIFESTE)
        self.b.va(self.pages.url("vide.html"))
        self.b.script("document.body.innerHTML = '<textarea id=a rows=6 cols=70></textarea>';"
                      " a.value = arguments[0]; window.entrees = 0;"
                      " a.addEventListener('input', () => window.entrees++);"
                      " a.focus(); a.setSelectionRange(0, 0);", self.texte)
        time.sleep(0.5)
        # The browser's own context menu on the text area: «Correcteur»
        # under «Elvorin». The extension rebuilds its menu when the native
        # side sends the user's tools: a menu opened meanwhile may lose its
        # items, so it is opened again when no request came.
        i = self.installation
        for essai in range(2):
            self.b.menu_contextuel("#a", ["elvorin", "elvorin-C0"])
            try:
                pilotes.attends(lambda: "txtr=ElvorinFirefox-1-0\n" in i.lis_journal(), 60, 0.2, "la demande d'outil")
                break
            except TimeoutError:
                if essai == 1:
                    self.fail("no tool request; the journal:\n%s\nthe programs: %s" %
                              (i.lis_journal(), i.processus()))
        pilotes.attends(lambda: len(i.detections()) >= 4, 90, 0.2, "les détections")
        # «a», «10 pm», «19ème», «zibroulettes».
        self.assertEqual([d.split("/")[0] for d in i.detections()], ["27-28", "42-47", "57-62", "73-85"])
        subprocess.run([FENETRE_X, "capture", CORRECTEUR, os.path.join(SORTIES, "firefox-correcteur.png")],
                       timeout=60)

        # From the corrector's first detection, «a», Control-Right twice
        # makes «19ème» current; Corriger corrects it, one input event.
        for _ in range(2):
            subprocess.run([FENETRE_X, "touche", CORRECTEUR, "Right", "controle"], timeout=60)
            time.sleep(1)
        presse(CADRES_ATSPI, "Corriger")
        corrige = self.texte.replace("19ème", "19e")
        try:
            pilotes.attends(lambda: self.b.script("return a.value;") == corrige, 30, 0.2, "la correction")
        except TimeoutError:
            self.fail("the text area reads %r" % self.b.script("return a.value;"))
        self.assertTrue(self.b.script("return a.value;").endswith("avec son 19e carnet de zibroulettes.\n"))
        self.assertEqual(self.b.script("return window.entrees;"), 1)
        self.b.capture(os.path.join(SORTIES, "firefox-corrige.png"))

        # The text area's own undo holds the correction.
        self.b.script("a.focus();")
        self.b.touches([("down", CTRL), ("down", "z"), ("up", "z"), ("up", CTRL)])
        pilotes.attends(lambda: self.b.script("return a.value;") == self.texte, 10, 0.1, "Control-Z")

    def test_la_page_des_options_lit_la_version_et_le_premier_outil_lance_l_application(self):
        i = self.installation
        self.assertEqual(i.processus(), [], "the application runs before the test")
        self.b = pilotes.Firefox(EXTENSION, self.hote, manifeste=MANIFESTE)
        # The options page: the registered application's version and the
        # default tools, read without starting the application.
        self.b.contexte("chrome")
        adresse = self.b.script("return WebExtensionPolicy.getByID(arguments[0]).getURL('options.html');",
                                pilotes.ID_FIREFOX)
        self.b.contexte("content")

        def lis():
            self.b.va(adresse)
            pilotes.attends(lambda: self.b.script("return document.body.dataset.pret === '1';"), quoi="options")
            return self.b.script("return [titre.textContent,"
                                 " Array.from(document.querySelectorAll('button')).map(b => b.dataset.code)];")

        etat = pilotes.attends(lambda: (lambda e: e if e[0] != "Elvorin" else None)(lis()), 30, 0.5, "version")
        self.assertEqual(etat[0], "Elvorin 7.6")
        self.assertEqual(etat[1], ["C0", "D0", "G0"])
        self.assertEqual(i.processus(), [], "the options page started the application")

        # The first tool, by the shortcut in a text area, starts it.
        self.b.va(self.pages.url("vide.html"))
        self.b.script("document.body.innerHTML = '<textarea id=a rows=6 cols=70></textarea>';"
                      " a.value = arguments[0]; a.focus(); a.setSelectionRange(0, 0);", self.texte)
        time.sleep(0.5)
        self.b.touches([("down", ALT), ("down", MAJ), ("down", "C"), ("up", "C"), ("up", MAJ), ("up", ALT)])
        try:
            pilotes.attends(lambda: "txtr=ElvorinFirefox-1-0\n" in i.lis_journal(), 60, 0.2, "la demande d'outil")
        except TimeoutError:
            self.fail("no tool request; the journal:\n%s" % i.lis_journal())
        self.assertNotEqual(i.processus(), [])
        pilotes.attends(lambda: len(i.detections()) >= 4, 90, 0.2, "les détections")


if __name__ == "__main__":
    EXTENSION, MANIFESTE, ELVORIN, DONNEES, CADRES_ATSPI, FENETRE_X = [os.path.abspath(a) for a in sys.argv[1:7]]
    unittest.main(argv=[sys.argv[0]] + sys.argv[7:], verbosity=2)
