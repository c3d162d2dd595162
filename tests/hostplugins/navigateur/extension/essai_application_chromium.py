"""The extension in Chromium with the real programs (the relay road), as a
person uses it: a page of the loopback server whose editing host holds two
paragraphs, the example text and a second sentence; the corrector is
chosen in it (the extension's shortcut); the browser starts elvorin-pair
from the build's native-messaging manifest, which starts the registered
application in the background; its corrector comes up on the virtual
display with the text's four detections (picture chromium-correcteur.png);
Control-Right twice moves from «a» to «19ème», and «Corriger», pressed
through the accessibility bus, corrects it in the first paragraph's text
node, the paragraphs kept (picture of the page, chromium-corrige.png).

Then, on the same page in a browser of its own, «maison» is selected in the
second paragraph and «Synonymes» chosen from the extension's context-menu
handler, called in its service worker over the browser's debugging
protocol as the browser calls it (Chromium draws its context menu itself,
out of the driver's reach): the application's journal holds the
dictionaries' request of the relay (version 100) and the word its agent
read, «maison».

    essai_application_chromium.py EXTENSION_FOLDER NATIVE_MANIFEST ELVORIN DATA CADRES_ATSPI FENETRE_X
"""

import os
import re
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
ALT, MAJ = "\ue00a", "\ue008"
SECONDE = "Il rentre ensuite à la maison."
EXTENSION = MANIFESTE = ELVORIN = DONNEES = CADRES_ATSPI = FENETRE_X = None


class Application(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SOURCES, "exemples", "texte.txt"), encoding="utf-8") as f:
            self.texte = f.read().strip()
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

    def page(self):
        """The page: an editing host of two paragraphs, the caret at its
        start."""
        self.b.va(self.pages.url("vide.html"))
        self.b.script("document.title = 'Carnet de Paul';"
                      " document.body.innerHTML = '<div id=h contenteditable><p></p><p></p></div>';"
                      " const p = h.querySelectorAll('p'); p[0].textContent = arguments[0];"
                      " p[1].textContent = arguments[1]; h.focus();"
                      " getSelection().collapse(p[0].firstChild, 0);", self.texte, SECONDE)

    def paragraphes(self):
        return self.b.script("return [...document.querySelectorAll('#h > p')].map((p) => p.textContent);")

    def test_le_correcteur_corrige_l_hote_editable(self):
        self.b = pilotes.Chromium(EXTENSION, self.hote, manifeste=MANIFESTE)
        self.page()
        time.sleep(0.5)
        self.b.touches([("down", ALT), ("down", MAJ), ("down", "C"), ("up", "C"), ("up", MAJ), ("up", ALT)])
        i = self.installation
        try:
            pilotes.attends(lambda: re.search(r"txtr=C-\d+-0\n", i.lis_journal()), 90, 0.2, "la demande d'outil")
        except TimeoutError:
            self.fail("no tool request; the journal:\n%s\nthe programs: %s" % (i.lis_journal(), i.processus()))
        # The relay's tool request: no title, version 100, the editor as host.
        self.assertRegex(i.lis_journal(), r"reponse Modu ----=OCor Ouvr=null titr= mot = Vers=100 txtr=C-\d+-0\n")
        try:
            pilotes.attends(lambda: len(i.detections()) >= 4, 90, 0.2, "les détections")
        except TimeoutError:
            self.fail("no detections; the journal:\n%s" % i.lis_journal())
        # «a», «10 pm», «19ème», «zibroulettes», and nothing in the second
        # paragraph.
        self.assertEqual(len(i.detections()), 4, i.detections())
        subprocess.run([FENETRE_X, "capture", CORRECTEUR, os.path.join(SORTIES, "chromium-correcteur.png")],
                       timeout=60)

        for _ in range(2):
            subprocess.run([FENETRE_X, "touche", CORRECTEUR, "Right", "controle"], timeout=60)
            time.sleep(1)
        presse(CADRES_ATSPI, "Corriger")
        corrige = self.texte.replace("19ème", "19e")
        try:
            pilotes.attends(lambda: self.paragraphes()[0] == corrige, 30, 0.2, "la correction")
        except TimeoutError:
            self.fail("the paragraphs read %r; the journal:\n%s" % (self.paragraphes(), i.lis_journal()))
        # The correction landed in the first paragraph's text node; both
        # paragraphs stay, the second untouched.
        self.assertEqual(self.paragraphes(), [corrige, SECONDE])
        self.assertEqual(self.b.script("return h.querySelectorAll('p')[0].childNodes.length;"), 1)
        self.b.capture(os.path.join(SORTIES, "chromium-corrige.png"))

    def synonymes(self):
        """«maison» selected in the second paragraph, then Synonymes from
        the context menu's handler: the dictionaries' request of the relay
        (version 100) and the word the application's agent read."""
        i = self.installation
        self.b.script("const t = h.querySelectorAll('p')[1].firstChild; const d = t.data.indexOf('maison');"
                      " h.focus(); getSelection().setBaseAndExtent(t, d, t, d + 6);")
        self.assertEqual(self.b.script("return getSelection().toString();"), "maison")
        lance = self.b.script_fond(
            "chrome.tabs.query({active: true, lastFocusedWindow: true})"
            ".then((o) => MenuChoisi({menuItemId: 'elvorin-D2', frameId: 0}, o[0]))")
        self.assertTrue(lance)
        try:
            pilotes.attends(lambda: re.search(r"reponse Modu ----=ODic Ouvr=TSyn .*Vers=100 txtr=C-\d+-0\n",
                                              i.lis_journal()), 90, 0.2, "la demande des synonymes")
            pilotes.attends(lambda: re.search(r"dictionnaires maison \d+\n", i.lis_journal()), 60, 0.2,
                            "le mot lu")
        except TimeoutError:
            self.fail("the journal:\n%s\nthe native program's log:\n%s" %
                      (i.lis_journal(), "\n".join(self.b.lignes_natives())))

    def test_les_synonymes_lisent_la_selection(self):
        self.b = pilotes.Chromium(EXTENSION, self.hote, manifeste=MANIFESTE)
        self.page()
        self.synonymes()


if __name__ == "__main__":
    EXTENSION, MANIFESTE, ELVORIN, DONNEES, CADRES_ATSPI, FENETRE_X = [os.path.abspath(a) for a in sys.argv[1:7]]
    unittest.main(argv=[sys.argv[0]] + sys.argv[7:], verbosity=2)
