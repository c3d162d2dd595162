#!/usr/bin/python3
"""The false-alarm figures of the measuring script on hand-made detections."""
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/lib")
import corpus  # noqa: E402


def detection(debut, fin, numeros, message, sorte="gram", propositions=()):
    return (debut, fin, sorte, numeros, message, list(propositions))


class FaussesAlertes(unittest.TestCase):
    def test_a_pair_keeps_the_message_of_its_own_word(self):
        phrases = ["Le démon udev tourne.", "Un fichier tmpfs monte.", "Encore udev ici."]
        detections = [
            [detection(9, 13, "314", "Udev semble ici être un adjectif.")],
            [detection(11, 16, "314", "Tmpfs semble ici être un adjectif.")],
            [detection(7, 11, "314", "Udev semble ici être un adjectif.")],
        ]
        fa = corpus.fausses_alertes(detections, phrases, 12)
        paires = {p["mot"]: p for p in fa["paires"]}
        self.assertEqual(paires["udev"]["nombre"], 2)
        self.assertEqual(paires["udev"]["message"], "Udev semble ici être un adjectif.")
        self.assertEqual(paires["tmpfs"]["message"], "Tmpfs semble ici être un adjectif.")
        self.assertEqual(paires["tmpfs"]["exemple"], "Un fichier tmpfs monte.")
        # The figures by message number count both words under one number.
        self.assertEqual([(m["numeros"], m["nombre"]) for m in fa["par_message"]], [("314", 3)])
        self.assertEqual(fa["phrases_signalees"], 3)

    def test_typography_stands_apart(self):
        phrases = ["Bonjour ; au revoir."]
        detections = [[detection(7, 9, "403", "Une espace fine.", corpus.SORTE_TYPOGRAPHIE)]]
        fa = corpus.fausses_alertes(detections, phrases, 3)
        self.assertEqual((fa["detections"], fa["typographie"], fa["phrases_signalees"]), (0, 1, 0))

    def test_sentences_flagged_twice_in_grammar_where_the_peer_is_silent(self):
        gram = detection(0, 3, "5", "Accord.")
        typo = detection(0, 1, "403", "Une espace fine.", corpus.SORTE_TYPOGRAPHIE)
        inconnu = detection(4, 8, "319", "Ce mot semble mal écrit.")
        pair_typo = (0, 1, "typo", "", "Espace.")
        pair_gram = (0, 3, "gram", "", "Accord.")
        nous = [
            [gram, gram],  # counted: two grammar detections, the peer silent
            [gram, gram],  # not: the peer flags grammar too
            [gram, gram, typo],  # counted: the peer's typography does not count
            [gram, inconnu, typo],  # not: one grammar detection only
            [gram],  # not
        ]
        pair = [[], [pair_gram], [pair_typo], [], []]
        self.assertEqual(corpus.phrases_grammaire_sans_le_pair(nous, pair), 2)
        self.assertEqual(corpus.phrases_grammaire_sans_le_pair(nous, pair, seuil=1), 4)



def erreur_injectee(famille, debut, fin, fautif, correction, texte):
    return {"famille": famille, "phrase": 0, "debut": debut, "fin": fin, "fautif": fautif,
            "correction": correction, "texte": texte}


class ErreursManquees(unittest.TestCase):
    def test_an_error_is_missed_unless_a_detection_other_than_typography_overlaps_it(self):
        erreurs = [
            erreur_injectee("accord-participe-etre", 17, 23, "copié", "copiés", "Les fichiers sont copié."),
            erreur_injectee("accord-nom-adjectif", 12, 22, "temporaire", "temporaires", "Des fichiers temporaire."),
            erreur_injectee("accord-participe-etre", 18, 24, "copiés", "copié", "La liste ; est copiés."),
        ]
        detections = [
            [detection(17, 23, "53", "Le participe passé s’accorde.")],
            # A detection elsewhere in the sentence does not find the error.
            [detection(0, 3, "4", "Accord.")],
            # Typography over the error's span does not find it either.
            [detection(9, 10, "403", "Une espace fine.", corpus.SORTE_TYPOGRAPHIE),
             detection(18, 24, "403", "Une espace fine.", corpus.SORTE_TYPOGRAPHIE)],
        ]
        manquees = corpus.erreurs_manquees(erreurs, detections)
        self.assertEqual([e["fautif"] for e in manquees], ["temporaire", "copiés"])

    def test_the_listing_is_sorted_by_family(self):
        import os
        import tempfile

        erreurs = [
            erreur_injectee("accord-participe-etre", 18, 24, "copiés", "copié", "La liste est copiés."),
            erreur_injectee("accord-nom-adjectif", 12, 22, "temporaire", "temporaires", "Des fichiers temporaire."),
        ]
        with tempfile.TemporaryDirectory() as dossier:
            fichier = os.path.join(dossier, "manquees.tsv")
            corpus.ecris_erreurs_manquees(erreurs, [[], []], {}, fichier)
            with open(fichier, encoding="utf-8") as f:
                lignes = f.read().splitlines()
        self.assertEqual(lignes, [
            "accord-nom-adjectif\tmanquee\ttemporaire\ttemporaires\t-\tDes fichiers temporaire.",
            "accord-participe-etre\tmanquee\tcopiés\tcopié\t-\tLa liste est copiés.",
        ])

    def test_a_wrong_first_proposal_is_listed_and_a_right_one_is_not(self):
        import os
        import tempfile

        erreurs = [
            erreur_injectee("accord-participe-etre", 18, 23, "copié", "copiés", "Les fichiers sont copié."),
            erreur_injectee("accord-participe-etre", 18, 23, "copié", "copiés", "Les fichiers sont copié."),
        ]
        erreurs[1]["phrase"] = 1
        phrases = {erreurs[0]["phrase"]: "Les fichiers sont copiés.", 1: "Les fichiers sont copiés."}
        detections = [
            [detection(18, 23, "53", "Le participe passé s’accorde.", propositions=["copiés"])],
            [detection(18, 23, "53", "Le participe passé s’accorde.", propositions=["copiée"])],
        ]
        with tempfile.TemporaryDirectory() as dossier:
            fichier = os.path.join(dossier, "manquees.tsv")
            corpus.ecris_erreurs_manquees(erreurs, detections, phrases, fichier)
            with open(fichier, encoding="utf-8") as f:
                lignes = f.read().splitlines()
        self.assertEqual(lignes, [
            "accord-participe-etre\tproposition\tcopié\tcopiés\tcopiée\tLes fichiers sont copié.",
        ])

class PremiereProposition(unittest.TestCase):
    """The first proposal is judged by what the corrector writes when the
    report gives it (its last field), else by the label over the span."""

    def juste(self, erreur, d, phrase):
        return corpus.premiere_proposition_juste(erreur, d, {0: phrase})

    def test_the_last_field_is_read_in_characters_of_the_sentence(self):
        self.assertEqual(corpus.application_de_la_premiere("124-128:au", 100), (24, 28, "au"))
        self.assertEqual(corpus.application_de_la_premiere("57-59:"), (57, 59, ""))
        self.assertEqual(corpus.application_de_la_premiere("5-7:a:b"), (5, 7, "a:b"))
        self.assertIsNone(corpus.application_de_la_premiere("-"))

    def test_a_contraction_is_written_over_its_article(self):
        e = erreur_injectee("contraction", 24, 28, "à le", "au", "Le système est connecté à le réseau.")
        phrase = "Le système est connecté au réseau."
        # The label alone over the preposition leaves the article.
        seule = detection(24, 25, "303", "À le se contracte en au.", propositions=["au"])
        self.assertFalse(self.juste(e, seule, phrase))
        self.assertTrue(self.juste(e, seule + ((24, 28, "au"),), phrase))
        self.assertFalse(self.juste(e, seule + ((24, 25, "au"),), phrase))

    def test_a_removal_takes_its_blank(self):
        e = erreur_injectee("mot-double", 18, 21, "à", "", "Il faut apprendre à à utiliser ce programme.")
        phrase = "Il faut apprendre à utiliser ce programme."
        d = detection(20, 21, "505", "Enlevez ce mot.")
        self.assertFalse(self.juste(e, d, phrase))
        self.assertTrue(self.juste(e, d + ((20, 22, ""),), phrase))
        # Without its blank, two are left.
        self.assertFalse(self.juste(e, d + ((20, 21, ""),), phrase))
        # Nothing written («-»): no first proposal, whatever the label.
        self.assertFalse(self.juste(e, detection(20, 21, "505", "", propositions=[""]) + (None,), phrase))

    def test_a_plain_replacement_is_judged_alike_either_way(self):
        e = erreur_injectee("accord-participe-etre", 18, 23, "copié", "copiés", "Les fichiers sont copié.")
        phrase = "Les fichiers sont copiés."
        d = detection(18, 23, "53", "Le participe passé s’accorde.", propositions=["copiés"])
        self.assertTrue(self.juste(e, d, phrase))
        self.assertTrue(self.juste(e, d + ((18, 23, "copiés"),), phrase))
        faux = detection(18, 23, "53", "Le participe passé s’accorde.", propositions=["copiée"])
        self.assertFalse(self.juste(e, faux + ((18, 23, "copiée"),), phrase))

    def test_the_measure_counts_the_applied_first_proposal(self):
        erreurs = [
            erreur_injectee("contraction", 24, 28, "à le", "au", "Le système est connecté à le réseau."),
            erreur_injectee("contraction", 24, 28, "à le", "au", "Le système est connecté à le réseau."),
        ]
        erreurs[1]["phrase"] = 1
        phrases = {0: "Le système est connecté au réseau.", 1: "Le système est connecté au réseau."}
        d = detection(24, 25, "303", "À le se contracte en au.", propositions=["au"])
        figures = corpus.mesure_des_erreurs(erreurs, [[d + ((24, 28, "au"),)], [d]], phrases)
        self.assertEqual(figures["contraction"]["trouvees"], 2)
        self.assertEqual(figures["contraction"]["premiere_proposition_juste"], 1)


if __name__ == "__main__":
    unittest.main()
