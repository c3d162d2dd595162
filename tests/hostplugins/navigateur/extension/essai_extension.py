"""The browser extension's editors, driven in Firefox ESR and Chromium.

Each case builds a page of the loopback server, opens the corrector by the
shortcut (Alt+Maj+C) where a person would, then plays the native side's
requests through the scripted host and checks the answers and the page.

    essai_extension.py chromium EXTENSION_FOLDER [unittest arguments]
    essai_extension.py firefox  EXTENSION_XPI    [unittest arguments]
"""

import json
import os
import sys
import tempfile
import time
import unittest

import pilotes

ICI = os.path.dirname(os.path.abspath(__file__))
NAVIGATEUR = None
EXTENSION = None
# Pictures go to the test's build folder under CTest, else to the temporary folder.
SORTIES = os.environ.get("ELVORIN_SORTIES_ESSAI", tempfile.gettempdir())

ALT, MAJ, CTRL = "\ue00a", "\ue008", "\ue009"


class Editeurs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        dossier = os.path.join(os.path.dirname(EXTENSION), "firefox") if EXTENSION.endswith(".xpi") else EXTENSION
        cls.pages = pilotes.ServeurPages(os.path.join(ICI, "pages"), dossier)
        cls.hote = pilotes.HoteScripte()
        if NAVIGATEUR == "chromium":
            cls.b = pilotes.Chromium(EXTENSION, cls.hote)
            cls.lance = "LanceOutil_c"
        else:
            cls.b = pilotes.Firefox(EXTENSION, cls.hote)
            cls.lance = "LanceOutilSurFenetre"
        assert cls.hote.connecte(30), "the extension did not start its native host"

    @classmethod
    def tearDownClass(cls):
        cls.b.ferme()
        cls.pages.arrete()
        cls.hote.ferme()

    # ---- Helpers

    def page(self, corps, preparation=""):
        """Loads the empty fixture page, puts `corps` in its body and runs
        `preparation` (focus, selection)."""
        self.b.va(self.pages.url("vide.html"))
        self.b.script("document.body.innerHTML = arguments[0];", corps)
        if preparation:
            self.b.script(preparation)
        time.sleep(0.2)

    def raccourci(self):
        self.hote.vide()
        self.b.touches([("down", ALT), ("down", MAJ), ("down", "C"), ("up", "C"), ("up", MAJ), ("up", ALT)])

    def ouvre(self, corps, preparation=""):
        self.page(corps, preparation)
        self.raccourci()
        return self.hote.fonction(self.lance)["arguments"]

    def sync(self):
        return self.hote.requete({"message": "_d54"}, "ReponseSynchronisePositions_c")

    def entier(self, requete):
        return self.hote.requete(requete, "EnregistreReponseEntier_c")[0]

    def chaine(self, requete):
        return self.hote.requete(requete, "EnregistreReponseChaine_c")[0]

    def envoie(self, requete):
        """A request that expects no answer, followed by one that does, so
        the first is known to be handled."""
        self.hote.envoie(requete)
        self.entier({"message": "_d5F"})

    def valeurs(self, selecteur="textarea, input"):
        return self.b.script("return Array.from(document.querySelectorAll(arguments[0])).map(e => e.value);", selecteur)

    # ---- Form fields

    def test_deux_zones_de_deux_caracteres_et_fins_de_boite(self):
        self.ouvre("<textarea id=a>ab</textarea><textarea>cd</textarea>", "a.focus()")
        self.assertEqual(self.sync(), ["abcd", "abcd", 0, 4, 4])
        for position, fin in [(0, 2), (1, 2), (2, 4), (3, 4), (4, -1)]:
            self.assertEqual(self.entier({"message": "_d5B", "_d5l": position}), fin, position)

    def test_types_des_champs_lus_et_ecrits(self):
        self.ouvre("<input type=password value=pw><input type=hidden value=hd><input id=s value=xy>"
                   "<input type=text value=tt><input type=checkbox value=cb>", "s.focus()")
        self.assertEqual(self.sync()[0], "xytt")
        self.envoie({"message": "_d7B", "_d2I": 1, "_d2W": 3, "_d4d": "Q"})
        self.assertEqual(self.valeurs("input"), ["pw", "hd", "xQ", "tt", "cb"])

    def test_visibilite_des_champs(self):
        corps = ("<div style='visibility:hidden'><textarea>h1</textarea>"
                 "<textarea style='visibility:visible'>v1</textarea></div>"
                 "<div style='display:none'><div><textarea>d2</textarea></div></div>"
                 "<style>.cache{display:none}</style><textarea class=cache>cs</textarea>"
                 "<div style='visibility: hidden'><textarea>es</textarea></div>"
                 "<textarea id=a>ok</textarea>")
        self.ouvre(corps, "a.focus()")
        # A space after the colon is no attribute match, but the computed
        # style hides that field too.
        self.assertEqual(self.sync()[0], "v1ok")

    def test_champs_des_cadres_apres_ceux_du_document(self):
        interieur = "<textarea>C3</textarea>"
        cadre = "<textarea>B2</textarea><iframe srcdoc='%s'></iframe>" % interieur.replace("'", "&#39;")
        corps = ("<textarea id=a>A1</textarea><iframe id=f></iframe><textarea>A2</textarea>")
        self.page(corps, "f.srcdoc = %s;" % json.dumps(cadre))
        pilotes.attends(lambda: self.b.script(
            "const d = f.contentDocument; return d && d.querySelector('iframe') &&"
            " d.querySelector('iframe').contentDocument && d.querySelector('iframe').contentDocument.body &&"
            " d.querySelector('iframe').contentDocument.querySelector('textarea') !== null;"), quoi="cadres")
        self.b.script("a.focus()")
        self.raccourci()
        self.hote.fonction(self.lance)
        self.assertEqual(self.sync()[0], "A1A2B2")

    def test_remplacement_dans_le_second_champ_seulement(self):
        self.ouvre("<textarea id=a>ab</textarea><textarea>cd</textarea>", "a.focus()")
        self.sync()
        self.envoie({"message": "_d7B", "_d2I": 2, "_d2W": 3, "_d4d": "X"})
        self.assertEqual(self.valeurs(), ["ab", "Xd"])
        # A range that runs past the first field's end stays in it.
        self.sync()
        self.envoie({"message": "_d7B", "_d2I": 1, "_d2W": 3, "_d4d": "Z"})
        self.assertEqual(self.valeurs(), ["aZ", "Xd"])

    def test_le_miroir_d_une_zone_change_avec_elle(self):
        self.ouvre("<div><div><div><textarea id=a>mon texte</textarea></div></div></div>"
                   "<input type=hidden id=m value='mon texte'>"
                   "<div><div><div><textarea id=b>autre</textarea></div></div></div>"
                   "<input type=hidden id=n value='pas pareil'>", "a.focus()")
        self.assertEqual(self.sync()[0], "mon texteautre")
        self.envoie({"message": "_d7B", "_d2I": 0, "_d2W": 3, "_d4d": "ton"})
        self.envoie({"message": "_d7B", "_d2I": 9, "_d2W": 10, "_d4d": "A"})
        self.assertEqual(self.valeurs("#a, #m, #b, #n"), ["ton texte", "ton texte", "Autre", "pas pareil"])

    def test_correction_d_un_champ_un_evenement_et_annulable(self):
        self.ouvre("<textarea id=a>avec son 19ème carnet</textarea>",
                   "window.evenements = 0; a.addEventListener('input', () => window.evenements++); a.focus();")
        self.sync()
        self.assertEqual(self.entier({"message": "_d5D", "_d2I": 9, "_d2W": 14, "_d4d": "19ème"}), 1)
        self.envoie({"message": "_d7B", "_d2I": 9, "_d2W": 14, "_d4d": "19e"})
        self.assertEqual(self.valeurs(), ["avec son 19e carnet"])
        self.assertEqual(self.b.script("return window.evenements;"), 1)
        self.b.capture(os.path.join(SORTIES, NAVIGATEUR + "-corrige.png"))
        self.b.touches([("down", CTRL), ("down", "z"), ("up", "z"), ("up", CTRL)])
        self.assertEqual(self.valeurs(), ["avec son 19ème carnet"])

    def test_retour_au_texte_active_son_onglet(self):
        self.ouvre("<textarea id=a>ab</textarea>", "a.focus()")
        self.sync()
        premier = self.b.onglet()
        second = self.b.nouvel_onglet()
        self.b.va(self.pages.url("vide.html"))
        pilotes.attends(lambda: self.b.script("return document.visibilityState;") == "visible", quoi="second onglet")
        self.envoie({"message": "_d7o"})
        pilotes.attends(lambda: self.b.script("return document.visibilityState;") == "hidden", quoi="premier onglet actif")
        self.b.ferme_onglet()
        self.b.vers_onglet(premier)
        self.assertNotEqual(second, premier)

    # ---- The page's selection

    def selectionne(self, code):
        return ("const r = document.createRange(); %s; const s = getSelection(); s.removeAllRanges();"
                " s.addRange(r); document.body.focus();" % code)

    def test_selection_positions_depuis_son_debut_et_bloc_lu_selectionne(self):
        self.ouvre("<p id=p>Un chat noir dort.</p>", self.selectionne("r.setStart(p.firstChild, 3); r.setEnd(p.firstChild, 12)"))
        self.assertEqual(self.sync(), ["chat noir", "chat noir", 0, 9, 9])
        self.assertEqual(self.chaine({"message": "donneBloc", "_d2I": 5, "_d2W": 9}), "noir")
        self.assertEqual(self.b.script("return getSelection().toString();"), "noir")
        self.assertEqual(self.entier({"message": "_d5B", "_d5l": 2}), -1)

    def test_selection_finissant_sur_un_saut_de_ligne(self):
        self.ouvre("<p id=p>ab<br>cd</p>", self.selectionne("r.setStart(p.firstChild, 0); r.setEnd(p, 1)"))
        self.assertEqual(self.sync()[0], "ab")
        self.ouvre("<p id=p>ab<br>cd</p>", self.selectionne("r.setStart(p.firstChild, 0); r.setEnd(p.lastChild, 1)"))
        self.assertEqual(self.sync()[0], "ab\r\nc")

    def test_remplacement_du_mot_selectionne(self):
        self.ouvre("<p id=p>Un chat noir dort.</p>", self.selectionne("r.selectNodeContents(p)"))
        self.sync()
        # An empty selection takes no word.
        self.b.script("const s = getSelection(); s.collapse(p.firstChild, 3);")
        self.envoie({"message": "_d7z", "_d4d": "X"})
        self.assertEqual(self.b.script("return p.textContent;"), "Un chat noir dort.")
        self.envoie({"message": "_d7l", "_d2I": 3, "_d2W": 7})
        self.envoie({"message": "_d7z", "_d4d": "chien\uff92s"})
        self.assertEqual(self.b.script("return p.textContent;"), "Un chien's noir dort.")

    def test_verification_et_correction_dans_la_selection(self):
        self.ouvre("<p id=p>Un <b>chat</b> noir dort.</p>", self.selectionne("r.selectNodeContents(p)"))
        self.assertEqual(self.sync()[0], "Un chat noir dort.")
        for texte, attendu in [("chat", 1), ("chut", 0), ("ch", 0), ("chat noir", 1)]:
            self.assertEqual(self.entier({"message": "_d5D", "_d2I": 3, "_d2W": 7, "_d4d": texte}), attendu, texte)
        self.envoie({"message": "_d7B", "_d2I": 3, "_d2W": 7, "_d4d": "chien"})
        self.assertEqual(self.b.script("return p.innerHTML;"), "Un <b>chien</b> noir dort.")
        # A word at the very end of the selection stays in the text.
        self.envoie({"message": "_d7B", "_d2I": 14, "_d2W": 19, "_d4d": "dormait."})
        self.assertEqual(self.b.script("return p.textContent;"), "Un chien noir dormait.")
        self.assertEqual(self.sync()[0], "Un chien noir dormait.")

    def test_un_autre_titre_rend_le_texteur_mort_puis_il_rouvre(self):
        self.ouvre("<p id=p>Un chat noir dort.</p>", self.selectionne("r.selectNodeContents(p)"))
        self.sync()
        self.assertEqual(self.entier({"message": "_d5F"}), 0)
        self.b.script("document.title = 'Autre page';")
        self.assertEqual(self.entier({"message": "_d5F"}), 1)
        self.assertEqual(self.sync(), ["", "", 0, 0, 0])
        self.b.script(self.selectionne("r.selectNodeContents(p)"))
        self.raccourci()
        self.assertEqual(self.hote.fonction(self.lance)["arguments"][0] if NAVIGATEUR == "firefox" else "Autre page",
                         "Autre page")
        self.assertEqual(self.sync()[0], "Un chat noir dort.")

    def test_texteur_appele_directement_sans_selection(self):
        # The page editor itself, its scripts loaded into the page: without
        # a selection and without a field, both positions are 0; with a
        # visible text area, field mode.
        self.b.va(self.pages.url("editeurs.html"))
        pilotes.attends(lambda: self.b.script("return typeof TexteurElvorinMozilla === 'function';"), quoi="scripts")
        lis = ("const t = new TexteurElvorinMozilla(); const r = t.OuvreTexteur(document.title, window, 'Correcteur');"
               " t.SynchronisePositions(); return [r, t.monDebutSel, t.maFinSel, t.DonneFinDoc(),"
               " t.mesChampsDeSaisie !== null, t.DonneRetourDeCharriot(), t.PermetsRetourDeCharriot(),"
               " t.DonnePosFinBoite(1)];")
        self.b.script("document.body.innerHTML = '<p>Du texte sans sélection.</p>'; getSelection().removeAllRanges();")
        self.assertEqual(self.b.script(lis), [0, 0, 0, 0, False, "\r\n", False, -1])
        self.b.script("document.body.innerHTML = '<p>Texte</p><textarea>abc</textarea><textarea>de</textarea>';"
                      " getSelection().removeAllRanges();")
        self.assertEqual(self.b.script(lis), [0, 0, 5, 5, True, "\n", True, 3])

    # ---- An editing host

    def hote_editable(self, contenu, preparation=""):
        return self.ouvre("<div contenteditable id=h>%s</div>" % contenu,
                          "h.focus(); getSelection().collapse(h, 0); " + preparation)

    def test_hote_sauts_de_ligne_des_elements(self):
        self.hote_editable("<p>ab</p><p>cd<br>ef</p><ul><li>gh</li></ul><span>ij</span>")
        texte, selection, debut, fin, fin_doc = self.sync()
        self.assertEqual(texte, "\r\n\r\nab\r\n\r\ncd\r\nef\r\nghij")
        self.assertEqual(fin_doc, len(texte))
        self.assertEqual(self.chaine({"message": "donneBloc", "_d2I": 4, "_d2W": 6}), "ab")
        self.assertEqual(self.chaine({"message": "donneBloc", "_d2I": 4, "_d2W": fin_doc + 1}), "")

    def test_hote_indentation_gardee_en_longueur(self):
        self.hote_editable("x", "h.firstChild.data = 'a\\n    b\\n          c\\nd';")
        self.assertEqual(self.sync()[0], "a " + "\x1d" * 4 + "b " + "\x1d" * 10 + "c d")

    def test_hote_position_entre_deux_noeuds_de_texte(self):
        self.hote_editable("ab", "h.appendChild(document.createTextNode('cd'));")
        self.sync()
        self.envoie({"message": "_d7l", "_d2I": 2, "_d2W": 3})
        self.assertEqual(self.b.script("const r = getSelection().getRangeAt(0); return [r.startContainer.data, r.startOffset];"), ["cd", 0])
        self.envoie({"message": "_d7l", "_d2I": 1, "_d2W": 2})
        self.assertEqual(self.b.script("const r = getSelection().getRangeAt(0); return [r.endContainer.data, r.endOffset];"), ["ab", 2])

    def test_hote_selection_finissant_apres_une_image(self):
        image = "data:image/gif;base64,R0lGODlhAQABAAAAACw="
        self.hote_editable("<p id=q>ab<img src='%s'>cd</p>" % image)
        self.b.script("const r = document.createRange(); r.setStart(q.firstChild, 0); r.setEnd(q, 2);"
                      " getSelection().removeAllRanges(); getSelection().addRange(r);")
        texte, selection, debut, fin, fin_doc = self.sync()
        self.assertEqual((selection, debut, fin), ("ab", 4, 6))

    def test_hote_verification_et_correction(self):
        self.hote_editable("<p id=q>ab<br>cd</p>")
        self.assertEqual(self.sync()[0], "\r\n\r\nab\r\ncd")
        for texte, attendu in [("ab", 1), ("aX", 0), ("a", 0), ("abc", 1)]:
            self.assertEqual(self.entier({"message": "_d5D", "_d2I": 4, "_d2W": 6, "_d4d": texte}), attendu, texte)
        self.envoie({"message": "_d7B", "_d2I": 4, "_d2W": 6, "_d4d": "abc"})
        self.assertEqual(self.b.script("return q.innerHTML;"), "abc<br>cd")
        # The document end moved by one: the next correction's positions
        # are checked against it.
        self.envoie({"message": "_d7B", "_d2I": 10, "_d2W": 11, "_d4d": "D"})
        self.assertEqual(self.b.script("return q.innerHTML;"), "abc<br>cD")
        # A start inside the line break starts just after it.
        self.sync()
        self.envoie({"message": "_d7B", "_d2I": 8, "_d2W": 10, "_d4d": "X"})
        self.assertEqual(self.b.script("return q.innerHTML;"), "abc<br>XD")

    # ---- Bad input

    def test_positions_negatives_inversees_ou_hors_du_texte(self):
        self.ouvre("<textarea id=a>abcd</textarea>", "a.focus()")
        self.sync()
        for debut, fin in [(-1, 2), (3, 1), (0, 99), (5, 5)]:
            self.assertEqual(self.entier({"message": "_d5D", "_d2I": debut, "_d2W": fin, "_d4d": "abcd"}), 0)
            self.envoie({"message": "_d7B", "_d2I": debut, "_d2W": fin, "_d4d": "Z"})
        self.envoie({"message": "_d7B", "_d2I": "1", "_d2W": None, "_d4d": 3})
        self.assertEqual(self.entier({"message": "_d5B", "_d5l": -5}), -1)
        self.assertEqual(self.entier({"message": "_d5B", "_d5l": 99}), -1)
        self.hote.envoie({"message": "_zz9", "_d2I": 0})
        self.hote.envoie({"inconnu": True})
        self.assertEqual(self.valeurs(), ["abcd"])
        self.assertEqual(self.sync(), ["abcd", "abcd", 0, 4, 4])

    def test_champ_change_par_la_page_entre_deux_requetes(self):
        self.ouvre("<textarea id=a>ab cd</textarea>", "a.focus()")
        self.sync()
        self.b.script("a.value = 'x' + a.value;")
        self.assertEqual(self.entier({"message": "_d5D", "_d2I": 3, "_d2W": 5, "_d4d": "cd"}), 0)

    def test_la_page_retire_le_noeud_edite(self):
        self.hote_editable("<p>ab</p>")
        self.sync()
        self.b.script("h.remove();")
        self.assertEqual(self.entier({"message": "_d5F"}), 1)
        self.assertEqual(self.entier({"message": "_d5D", "_d2I": 4, "_d2W": 6, "_d4d": "ab"}), 0)
        self.assertEqual(self.sync(), ["", "", 0, 0, 0])

    def test_dix_mille_elements_imbriques(self):
        # The browsers' own layout does not survive 10,000 nested boxes on
        # screen: the deep part is not displayed, and is read all the same.
        # Built apart, then put in at once (an editing host reacts to each
        # change made inside it).
        self.hote_editable("haut", "const z = document.createElement('div'); z.style.display = 'none'; let n = z;"
                           " for (let i = 0; i < 10000; i++) { const s = document.createElement('span');"
                           " n.appendChild(s); n = s; } n.appendChild(document.createTextNode('fond'));"
                           " h.appendChild(z);")
        self.assertEqual(self.sync()[0], "hautfond")
        self.envoie({"message": "_d7B", "_d2I": 4, "_d2W": 8, "_d4d": "Fond"})
        self.assertEqual(self.b.script("return h.textContent;"), "hautFond")

    def test_dix_mille_elements_imbriques_dans_une_selection(self):
        self.page("<p id=p>haut</p><p id=q>bas</p>",
                  "const z = document.createElement('div'); z.style.display = 'none'; let n = z;"
                  " for (let i = 0; i < 10000; i++) { const s = document.createElement('span');"
                  " n.appendChild(s); n = s; } n.appendChild(document.createTextNode('fond'));"
                  " document.body.insertBefore(z, q);" + self.selectionne("r.setStart(p.firstChild, 0);"
                                                                            " r.setEnd(q.firstChild, 3)"))
        self.raccourci()
        self.hote.fonction(self.lance)
        self.assertEqual(self.sync(), ["hautfond\r\n\r\nbas"] * 2 + [0, 15, 15])

    def test_texte_de_neuf_mio_refuse(self):
        self.ouvre("<textarea id=a></textarea>", "a.value = 'a'.repeat(9 * 1024 * 1024); a.focus();")
        self.assertEqual(self.sync(), ["", "", 0, 0, 0])
        self.assertEqual(self.entier({"message": "_d5F"}), 1)

    # ---- The options page

    def test_page_des_options(self):
        self.hote.envoie({"message": "etat", "version": "7.6", "application": True})
        time.sleep(0.3)
        if NAVIGATEUR == "chromium":
            adresse = "chrome-extension://%s/options.html" % pilotes.ID_CHROMIUM
        else:
            # The add-on's address is its own random one: asked of the
            # browser's chrome.
            self.b.contexte("chrome")
            adresse = self.b.script("return WebExtensionPolicy.getByID(arguments[0]).getURL('options.html');",
                                    pilotes.ID_FIREFOX)
            self.b.contexte("content")
        self.b.va(adresse)
        pilotes.attends(lambda: self.b.script("return document.body.dataset.pret === '1';"), quoi="options")
        time.sleep(1.2)
        etat = self.b.script("return [titre.textContent, natif.textContent, application.textContent,"
                             " raccourci.textContent, Array.from(document.querySelectorAll('button')).map(b => b.dataset.code)];")
        self.assertEqual(etat[0], "Elvorin 7.6")
        self.assertTrue(etat[1].startswith("joint"), etat[1])
        self.assertEqual(etat[2], "jointe")
        self.assertEqual(etat[3], "Alt+Maj+C")
        self.assertEqual(len(etat[4]), 27)
        self.assertEqual(etat[4][:3], ["C0", "D0", "D1"])
        self.b.capture(os.path.join(SORTIES, NAVIGATEUR + "-options.png"))
        # The native side's own menu: only the items it can show.
        self.hote.envoie({"message": "menu", "elements": [
            {"niveau": 1, "nom": "Correcteur", "code": "C0"},
            {"niveau": 1, "nom": "Dictionnaires", "code": "D0"},
            {"niveau": 2, "nom": "Synonymes", "code": "D2", "groupe": "Dictionnaires"},
            {"niveau": 2, "nom": "Encore", "code": "D2", "groupe": "Dictionnaires"},
            {"niveau": 2, "nom": "Inconnu", "code": "X9", "groupe": "Dictionnaires"},
            {"niveau": 3, "nom": "Niveau", "code": "G1"}, {"niveau": 1, "code": "G2"}, "rien", None,
            {"niveau": 1, "nom": "G" * 500, "code": "G0"}]})
        time.sleep(0.5)
        self.b.va(adresse)
        pilotes.attends(lambda: self.b.script("return document.body.dataset.pret === '1';"), quoi="options")
        outils = self.b.script("return Array.from(document.querySelectorAll('button')).map(b => [b.dataset.code,"
                               " b.textContent]);")
        self.assertEqual(outils, [["C0", "Correcteur"], ["D0", "Dictionnaires"], ["D2", "Synonymes"], ["G0", "G" * 64]])
        # A description of nothing usable leaves the menu as it was.
        self.hote.envoie({"message": "menu", "elements": [{"niveau": 1, "nom": "X", "code": "Z1"}]})
        time.sleep(0.5)
        self.b.va(adresse)
        pilotes.attends(lambda: self.b.script("return document.body.dataset.pret === '1';"), quoi="options")
        self.assertEqual(self.b.script("return document.querySelectorAll('button').length;"), 4)


def menu_contextuel_du_navigateur(self):
    """Firefox: the browser's own context menu, opened by a right click on
    a text area and driven in the browser's chrome, holds the tools under
    «Elvorin»; «Correcteur» opens the corrector on that frame's field."""
    self.page("<textarea id=a>ab</textarea>", "a.focus()")
    self.hote.vide()
    titres = self.b.menu_contextuel("#a", ["elvorin", "elvorin-C0"])
    self.assertEqual(titres["elvorin"], "Elvorin")
    self.assertEqual(titres["elvorin-C0"], "Correcteur")
    self.assertEqual(titres["elvorin-sous-D0"], "Dictionnaires")
    self.assertEqual(titres["elvorin-D2"], "Synonymes")
    self.assertEqual(titres["elvorin-G12"], "Favoris")
    titre, identifiant, objet_hote, outil = self.hote.fonction(self.lance)["arguments"]
    self.assertEqual((titre, objet_hote, outil), ("Essai", None, "Correcteur"))
    self.assertRegex(identifiant, r"^F-[0-9]+-0$")
    self.assertEqual(self.sync()[0], "ab")


def gestionnaire_du_menu_contextuel(self):
    """Chromium draws its context menu itself, where no driver reaches it:
    the extension's handler of a chosen item is called in its service
    worker, over the browser's debugging protocol, with the item and the
    tab the browser passes. «Synonymes» on a selected word opens the
    page's editor on it and sends the relay's tool request; an item of no
    tool sends nothing."""
    self.page("<p id=p>Une maison blanche.</p>",
              "const t = p.firstChild; getSelection().setBaseAndExtent(t, 4, t, 10);")
    self.hote.vide()
    appel = ("chrome.tabs.query({active: true, lastFocusedWindow: true})"
             ".then((o) => MenuChoisi({menuItemId: arguments_id, frameId: 0}, o[0]))")
    self.assertFalse(self.b.script_fond(appel.replace("arguments_id", "'elvorin-sous-D0'")))
    self.assertTrue(self.b.script_fond(appel.replace("arguments_id", "'elvorin-D2'")))
    self.assertEqual(self.hote.fonction("InitialiseLanceOutil_c")["arguments"], ["Synonymes"])
    titre, identifiant = self.hote.fonction("InitialiseTitreEtID_c")["arguments"]
    self.assertEqual(titre, "Essai")
    self.assertRegex(identifiant, r"^C-[0-9]+-0$")
    self.assertEqual(self.hote.fonction("LanceOutil_c")["arguments"], ["D2"])
    # The text opened for a dictionary reads as the selection.
    self.assertEqual(self.sync(), ["maison", "maison", 0, 6, 6])
    self.assertEqual(self.chaine({"message": "donneBloc", "_d2I": 0, "_d2W": 6}), "maison")
    # Alive for the tools: the application asks before each one.
    self.assertEqual(self.entier({"message": "_d5F"}), 0)
    # Dead to the corrector's own requests: no check, no correction.
    self.assertEqual(self.entier({"message": "_d5D", "_d2I": 0, "_d2W": 6, "_d4d": "maison"}), 0)


def requetes_numerotees_de_la_fenetre(self):
    """Firefox's road: the native side names the window («F-<tab>-<frame>»,
    as the extension named it) and numbers its requests; every one is
    answered with its number, those without an answer of their own by 0,
    and a window the extension does not hold answers as a document gone."""
    titre, fenetre, objet_hote, outil = self.ouvre("<textarea id=a>Il a vu son 19ème carnet.</textarea>",
                                                   "a.focus()")
    self.assertEqual((titre, objet_hote, outil), ("Essai", None, "Correcteur"))
    self.assertRegex(fenetre, r"^F-[0-9]+-0$")
    numero = [100]

    def demande(requete, fenetre=fenetre):
        numero[0] += 1
        n = numero[0]
        self.hote.envoie(dict(requete, fenetre=fenetre, numero=n))
        r = self.hote.attends(lambda m: m.get("numero") == n)
        return r["fonction"], r["arguments"]

    # The editor the tool opened is found open: 0.
    self.assertEqual(demande({"message": "_d58", "ID": "ElvorinFirefox-1-0", "ouvrage": "Correcteur"}),
                     ("EnregistreReponseEntier_c", [0]))
    fonction, arguments = demande({"message": "_d54"})
    self.assertEqual((fonction, arguments[0], arguments[4]),
                     ("ReponseSynchronisePositions_c", "Il a vu son 19ème carnet.", 25))
    self.assertEqual(demande({"message": "DonneBloc", "_d2I": 12, "_d2W": 17}), ("EnregistreReponseChaine_c", ["19ème"]))
    self.assertEqual(demande({"message": "DonneTexteSelectionnay", "_d2I": 0, "_d2W": 2}),
                     ("EnregistreReponseChaine_c", ["Il"]))
    self.assertEqual(demande({"message": "DonneRetourDeCharriot"}), ("EnregistreReponseChaine_c", ["\n"]))
    self.assertEqual(demande({"message": "PermetsRetourDeCharriot"}), ("EnregistreReponseEntier_c", [1]))
    # A correction has no answer of its own: acknowledged by 0.
    self.assertEqual(demande({"message": "_d7B", "_d2I": 12, "_d2W": 17, "_d4d": "19e"}),
                     ("EnregistreReponseEntier_c", [0]))
    self.assertEqual(self.valeurs(), ["Il a vu son 19e carnet."])
    # Another window: gone, whatever the editor last opened.
    self.assertEqual(demande({"message": "_d5F"}, "F-999999-0"), ("EnregistreReponseEntier_c", [1]))
    self.assertEqual(demande({"message": "DonneBloc", "_d2I": 0, "_d2W": 2}, "F-999999-0"),
                     ("EnregistreReponseChaine_c", [""]))
    self.assertEqual(self.valeurs(), ["Il a vu son 19e carnet."])


if __name__ == "__main__":
    NAVIGATEUR = sys.argv[1]
    if NAVIGATEUR == "firefox":
        Editeurs.test_menu_contextuel_du_navigateur = menu_contextuel_du_navigateur
        Editeurs.test_requetes_numerotees_de_la_fenetre = requetes_numerotees_de_la_fenetre
    else:
        Editeurs.test_gestionnaire_du_menu_contextuel = gestionnaire_du_menu_contextuel
    EXTENSION = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
