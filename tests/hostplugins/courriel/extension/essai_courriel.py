"""The extension in Debian's mail client (label navigateur): the compose
window's body as its editor reads it, and the check before sending, with
the scripted native host in place of elvorin-pair (the test answers the
mail functions as the native side would).

Compose windows are opened through the mail client's own compose command
(chrome context), the send is the window's «send later» command: a message
let go is queued in the local outbox (nothing leaves the machine), one
stopped leaves its window open.

    essai_courriel.py EXTENSION_XPI
"""

import glob
import os
import socket
import sys
import time
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "navigateur", "extension"))
import pilotes  # noqa: E402

EXTENSION = None
CODE7 = "\x07"


def en_attente(profil, sujet):
    """Whether the profile's outbox holds a message of that subject."""
    for f in glob.glob(os.path.join(profil, "Mail", "*", "Unsent Messages")):
        with open(f, "rb") as b:
            if ("Subject: " + sujet).encode() in b.read():
                return True
    return False


class Courriel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.hote = pilotes.HoteScripte()
        cls.t = pilotes.Thunderbird(EXTENSION, cls.hote)
        # The background's first questions: the relay of the mail-client
        # kind, then whether sends are to be checked.
        cls.hote.fonction("InitialiseInterfaceProxy_c", 30)
        cls.hote.fonction("DonneSiUlvaniActif_c", 30)
        cls.hote.envoie({"message": "resultat", "fonction": "DonneSiUlvaniActif_c", "valeur": 1})
        time.sleep(0.5)

    @classmethod
    def tearDownClass(cls):
        cls.t.ferme()
        cls.hote.ferme()

    def resultat(self, nom, valeur):
        self.hote.envoie({"message": "resultat", "fonction": nom, "valeur": valeur})

    def compose(self, corps, sujet="Essai"):
        fenetre = self.t.compose(corps, sujet)
        # The editor and the compose script are in place once the body is.
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            pilotes.attends(lambda: self.t.script(
                "const e = document.getElementById('messageEditor');"
                " return !!e && !!e.contentDocument && !!e.contentDocument.body"
                " && e.contentDocument.body.textContent.length > 0;"), 30, 0.2, "corps du message")
        finally:
            self.t.contexte("content")
        time.sleep(1.0)
        return fenetre

    def envoie_plus_tard(self, fenetre):
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            self.t.script("goDoCommand('cmd_sendLater');")
        finally:
            self.t.contexte("content")

    def fenetres(self):
        self.t.contexte("chrome")
        try:
            return self.t.fenetres()
        finally:
            self.t.contexte("content")

    def verifie(self, corps, exclut_repris, sorte=0, sujet="Essai"):
        """Sends a message later; the check's text and attachment count
        (the quoted-text setting answered `exclut_repris`, the check's
        answer `sorte`), and the compose window."""
        fenetre = self.compose(corps, sujet)
        return self.verifie_fenetre(fenetre, exclut_repris, sorte) + (fenetre,)

    def verifie_fenetre(self, fenetre, exclut_repris, sorte):
        self.hote.vide()
        self.envoie_plus_tard(fenetre)
        self.hote.fonction("DonneSiTexteReprisExclus_c", 30)
        self.resultat("DonneSiTexteReprisExclus_c", 1 if exclut_repris else 0)
        titre = self.hote.fonction("InitialiseTitreEtID_c", 30)["arguments"]
        texte, pieces = self.hote.fonction("DonneSorteIntervention_c", 30)["arguments"]
        self.resultat("DonneSorteIntervention_c", sorte)
        return titre, texte, pieces

    def en_attente(self, sujet):
        return en_attente(self.t.profil, sujet)

    def test_le_corps_lu_sans_signature_ni_citation_et_les_frimousses_masquees(self):
        cas = [
            # (body, quoted text left out, the text the check is given)
            ("<p>Bonjour Paul,</p><div class=\"moz-signature\">-- <br>Jean Dupont</div>", True,
             "\r\n\r\nBonjour Paul,\r\n"),
            ("<p>Bonjour</p><pre class=\"moz-signature\">-- \nJean</pre>", True, "\r\n\r\nBonjour\r\n"),
            ("<p>Oui.</p><blockquote type=\"cite\">Venez-vous ?</blockquote>", True, "\r\n\r\nOui.\r\n"),
            # A quotation read is text like any other block (no line end of its own).
            ("<p>Oui.</p><blockquote type=\"cite\">Venez-vous ?</blockquote>", False, "\r\n\r\nOui.Venez-vous ?"),
            ("<p>Oui.</p><blockquote>Une citation.</blockquote>", True, "\r\n\r\nOui.Une citation."),
            ("<p>Merci :-) pour tout et :-)</p>", True, "\r\n\r\nMerci" + CODE7 * 5 + "pour tout et :-)"),
        ]
        for i, (corps, exclut, attendu) in enumerate(cas):
            with self.subTest(corps=corps, exclut=exclut):
                titre, texte, pieces, fenetre = self.verifie(corps, exclut, 1, "Lecture %d" % i)
                # Trailing line ends are the editor's own (a last «BR»).
                self.assertEqual(texte.rstrip("\r\n"), attendu.rstrip("\r\n"))
                self.assertEqual(pieces, 0)
                self.assertEqual(titre[1][:2], "T-")
                self.fermer(fenetre)

    def fermer(self, fenetre):
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            self.t.script("window.close();")
            pilotes.attends(lambda: fenetre not in self.t.fenetres(), 20, 0.2, "fermeture")
        finally:
            self.t.contexte("content")

    def test_une_reponse_1_arrete_l_envoi_0_le_laisse_partir(self):
        titre, texte, _, fenetre = self.verifie(
            "<p>Bonjour Paul,</p><p>je vous envoie ci-joint le compte rendu de la réunion.</p>", True, 1,
            "Arrete")
        time.sleep(3)
        self.assertIn(fenetre, self.fenetres())
        self.assertFalse(self.en_attente("Arrete"))
        # The same window sent again, let go this time: the same identifier.
        self.hote.vide()
        self.envoie_plus_tard(fenetre)
        self.hote.fonction("DonneSiTexteReprisExclus_c", 30)
        self.resultat("DonneSiTexteReprisExclus_c", 1)
        encore = self.hote.fonction("InitialiseTitreEtID_c", 30)["arguments"]
        self.assertEqual(encore, titre)
        self.assertEqual(self.hote.fonction("DonneSorteIntervention_c", 30)["arguments"][0], texte)
        self.resultat("DonneSorteIntervention_c", 0)
        pilotes.attends(lambda: fenetre not in self.fenetres(), 60, 0.5, "envoi")
        pilotes.attends(lambda: self.en_attente("Arrete"), 30, 0.5, "boîte d'envoi")
        # Its window closed: its mail record is dropped.
        self.assertEqual(self.hote.fonction("InitialiseTitreEtID_c", 20)["arguments"], ["", titre[1]])
        self.hote.fonction("Desinitialise_c", 20)

    def test_deux_fenetres_deux_identifiants_et_les_pieces_jointes_comptees(self):
        premiere = self.compose("<p>Premier message.</p>", "Premier")
        titre, _, pieces, seconde = self.verifie("<p>Voici la pièce.</p>", True, 1, "Second")
        self.assertEqual(pieces, 0)
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": seconde})
            self.t.script(
                "const a = Cc['@mozilla.org/messengercompose/attachment;1'].createInstance(Ci.nsIMsgAttachment);"
                " a.url = 'data:text/plain,compte%20rendu'; a.name = 'compte-rendu.txt'; AddAttachments([a]);")
        finally:
            self.t.contexte("content")
        time.sleep(1)
        encore, _, pieces = self.verifie_fenetre(seconde, True, 1)
        self.assertEqual(encore, titre)
        self.assertEqual(pieces, 1)
        autre, texte, _ = self.verifie_fenetre(premiere, True, 1)
        self.assertNotEqual(autre[1], titre[1])
        self.assertEqual(texte.rstrip("\r\n"), "\r\n\r\nPremier message.")
        self.fermer(premiere)
        self.fermer(seconde)



    def test_une_reponse_2_ouvre_le_correcteur_automatique_sur_la_fenetre(self):
        corps = "<p>Il a vu son 19ème carnet.</p><div class=\"moz-signature\">Jean Dupont</div>"
        titre, _, _, fenetre = self.verifie(corps, True, 2, "Correcteur")
        # The automatic mail corrector's request, on this window's editor.
        self.hote.fonction("DonneSiTexteReprisExclus_c", 30)
        self.resultat("DonneSiTexteReprisExclus_c", 1)
        self.assertEqual(self.hote.fonction("InitialiseLanceOutil_c", 30)["arguments"], ["CorrecteurAutomatiqueCourriel"])
        self.assertEqual(self.hote.fonction("InitialiseTitreEtID_c", 30)["arguments"][1], titre[1])
        self.assertEqual(self.hote.fonction("LanceOutil_c", 30)["arguments"], ["C1"])
        self.assertIn(fenetre, self.fenetres())
        # The relay's requests reach it: the body without its signature, a
        # correction written into the message.
        texte = self.hote.requete({"message": "_d54"}, "ReponseSynchronisePositions_c")[0]
        self.assertEqual(texte, "\r\n\r\nIl a vu son 19ème carnet.\r\n")
        debut = texte.index("19ème")
        self.hote.envoie({"message": "_d7B", "_d2I": debut, "_d2W": debut + 5, "_d4d": "19e"})
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            corps_lu = lambda: self.t.script(  # noqa: E731
                "return document.getElementById('messageEditor').contentDocument.body.textContent;")
            pilotes.attends(lambda: "son 19e carnet" in corps_lu(), 10, 0.2, "correction")
        finally:
            self.t.contexte("content")
        courriel = self.hote.requete({"message": "DonneTexteDuCourriel", "ID": titre[1], "_d4a": "1"},
                                     "EnregistreReponseChaine_c")
        self.assertEqual(courriel, ["\r\n\r\nIl a vu son 19e carnet.\r\n"])
        # Its window closed: the record dropped, the mail text empty.
        self.fermer(fenetre)
        self.hote.fonction("Desinitialise_c", 20)
        courriel = self.hote.requete({"message": "DonneTexteDuCourriel", "ID": titre[1], "_d4a": "1"},
                                     "EnregistreReponseChaine_c")
        self.assertEqual(courriel, [""])

    def test_deux_envois_a_la_fois_sont_verifies_l_un_apres_l_autre(self):
        a = self.compose("<p>Premier.</p>", "Un")
        b = self.compose("<p>Second.</p>", "Deux")
        self.hote.vide()
        self.envoie_plus_tard(a)
        self.envoie_plus_tard(b)
        self.hote.fonction("DonneSiTexteReprisExclus_c", 30)
        self.resultat("DonneSiTexteReprisExclus_c", 1)
        premier = self.hote.fonction("InitialiseTitreEtID_c", 30)["arguments"]
        self.hote.fonction("DonneSorteIntervention_c", 30)
        # The other send waits for this check's answer.
        time.sleep(3)
        with self.hote.verrou:
            self.assertFalse([m for m in self.hote.recus if m.get("fonction") == "DonneSiTexteReprisExclus_c"])
        self.resultat("DonneSorteIntervention_c", 1)
        self.hote.fonction("DonneSiTexteReprisExclus_c", 30)
        self.resultat("DonneSiTexteReprisExclus_c", 1)
        second = self.hote.fonction("InitialiseTitreEtID_c", 30)["arguments"]
        self.hote.fonction("DonneSorteIntervention_c", 30)
        self.resultat("DonneSorteIntervention_c", 1)
        self.assertNotEqual(premier[1], second[1])
        self.assertEqual(sorted([premier[0], second[0]]), ["Deux", "Un"])
        self.fermer(a)
        self.fermer(b)

    def test_les_corps_mal_formes_se_lisent_sans_sortir_du_message(self):
        profond = "<blockquote>" * 5000 + "Au fond." + "</blockquote>" * 5000
        cas = [
            # A signature inside a quotation kept: the signature still left out.
            ("<p>Oui.</p><blockquote type=\"cite\">Venez.<div class=\"moz-signature\">Paul</div></blockquote>",
             False, "\r\n\r\nOui.Venez.\r\n"),
            # Unclosed quotations: the document's own tree, read as it stands.
            ("<p>Oui.</p><blockquote type=\"cite\">Venez.<blockquote>Vite.", True, "\r\n\r\nOui.\r\n"),
            ("<p>Oui.</p><blockquote type=\"cite\">Venez.<blockquote>Vite.", False, "\r\n\r\nOui.Venez.Vite."),
            (profond, True, "Au fond."),
        ]
        for i, (corps, exclut, attendu) in enumerate(cas):
            with self.subTest(i=i, exclut=exclut):
                _, texte, _, fenetre = self.verifie(corps, exclut, 1, "Mal formé %d" % i)
                self.assertEqual(texte.strip("\r\n"), attendu.strip("\r\n"))
                self.fermer(fenetre)

class CourrielSansVerification(unittest.TestCase):
    """The check switched off by the user (the native side answers 0 at
    start): sends go without a question. With it on, a native side that
    goes away during the check lets the send go."""

    def lance(self, actif):
        self.hote = pilotes.HoteScripte()
        self.t = pilotes.Thunderbird(EXTENSION, self.hote)
        self.hote.fonction("DonneSiUlvaniActif_c", 30)
        self.hote.envoie({"message": "resultat", "fonction": "DonneSiUlvaniActif_c", "valeur": actif})
        time.sleep(0.5)

    def tearDown(self):
        self.t.ferme()
        self.hote.ferme()

    def envoie(self, sujet):
        fenetre = self.t.compose("<p>Je vous envoie ci-joint le compte rendu.</p>", sujet)
        time.sleep(2)
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            self.t.script("goDoCommand('cmd_sendLater');")
        finally:
            self.t.contexte("content")
        return fenetre

    def part(self, fenetre, sujet):
        def fenetres():
            self.t.contexte("chrome")
            try:
                return self.t.fenetres()
            finally:
                self.t.contexte("content")

        pilotes.attends(lambda: fenetre not in fenetres(), 60, 0.5, "envoi")
        pilotes.attends(lambda: en_attente(self.t.profil, sujet), 30, 0.5, "boîte d'envoi")

    def test_la_verification_desactivee_laisse_partir_sans_question(self):
        self.lance(0)
        self.hote.vide()
        fenetre = self.envoie("Sans question")
        self.part(fenetre, "Sans question")
        with self.hote.verrou:
            self.assertFalse([m for m in self.hote.recus if m.get("fonction") == "DonneSorteIntervention_c"])

    def test_le_programme_natif_parti_pendant_la_verification_laisse_partir(self):
        self.lance(1)
        fenetre = self.envoie("Sans programme")
        self.hote.fonction("DonneSiTexteReprisExclus_c", 30)
        self.hote.envoie({"message": "resultat", "fonction": "DonneSiTexteReprisExclus_c", "valeur": 1})
        self.hote.fonction("DonneSorteIntervention_c", 30)
        # The native side ends without answering (shut down first: a close
        # alone waits for the reading thread's pending receive).
        with self.hote.verrou:
            self.hote.connexion.shutdown(socket.SHUT_RDWR)
            self.hote.connexion.close()
        self.part(fenetre, "Sans programme")


    def test_un_corps_de_plus_de_8_mio_part_sans_verification(self):
        self.lance(1)
        sujet = "Tres long"
        fenetre = self.t.compose("<p>" + "mot " * (9 * 1024 * 1024 // 4 + 16) + "</p>", sujet)
        time.sleep(2)
        self.hote.vide()
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            self.t.script("goDoCommand('cmd_sendLater');")
        finally:
            self.t.contexte("content")
        self.hote.fonction("DonneSiTexteReprisExclus_c", 60)
        self.hote.envoie({"message": "resultat", "fonction": "DonneSiTexteReprisExclus_c", "valeur": 1})
        self.part(fenetre, sujet)
        with self.hote.verrou:
            self.assertFalse([m for m in self.hote.recus if m.get("fonction") == "DonneSorteIntervention_c"])

if __name__ == "__main__":
    EXTENSION = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
