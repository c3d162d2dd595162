#pragma once
// The etymology article of a word: for each of its etymologies, the word's
// own analysis into parts, its etymons (the words it comes from, with their
// language, sense, foreign inflection and explanations), then the words it
// is linked to. The definitions and history articles embed the blocks alone
// (DonneEtymologies); GenereArticle writes a whole document of the kind
// "etymologie".
//
// The records are those of the etymology reader (dictionaries/
// EnregistrementsDiacro.h), read as they come: a word's form is `texte`, its
// category name and introduction `etiquetteCategorie` and `articleCategorie`,
// its parenthesised spans `intervalles`, its link text `texteGroupe`, its
// explanation `texteComplement`, its foreign inflection `articleFlexion`
// (introduction), `texteFlexion1` (type) and `texteFlexion2` (form); a
// language's names are `nom`, `secondNom` (abbreviated) and `nomGroupe`
// (simple), its guide article `indexGuide`; a sense's four texts are the
// sense, the translation of an inflected form, a further meaning and the
// translation of a decomposition. Bit 0 of the word's flags marks the
// primitive stock. The records carry no mark of an analysable word: its
// parts are written as an analysis, before the etymons.

#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/EnregistrementsDiacro.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLGenerateurEtymologie : public XMLGenerateurOuvrage {
public:
    XMLGenerateurEtymologie(const UniChaine& vedette, const UniChaine& categorie, const UniChaine& categorieAbregee,
                            const std::vector<diacro::Etymologie>& etymologies);

    // The whole document, position 2.
    UniChaine GenereArticle();
    // The etymology blocks alone (no frame, no header).
    UniChaine DonneEtymologies();

    // Readers of the "voirmot_" links (the link without its scheme).
    static constexpr int kLienVoirMot = 60;
    static int DonneTypeLienVoirMot(const UniChaine& lien);
    static int DonneNoMotVoirMot(const UniChaine& lien);
    static UniChaine DonneTypeVoirMot(const UniChaine& lien);
    static UniChaine DonneMotVoirMot(const UniChaine& lien);
    // 81 for "bidon_historique", 80 for a "voirmot_" link, else 0.
    static int DonneTypeLienHistorique(const UniChaine& lien);

private:
    using Parrains = diacro::Liste<diacro::Parrain>;
    void EcrisEtymologies();
    void EcrisEtymons(const Parrains& groupes, const char* typeParent, bool tousIncertains, bool minuscule);
    void EcrisMotEtymologique(const diacro::MotSimple& mot);
    void EcrisLangue(const diacro::Langue& langue);
    void EcrisExplicationDecomposition(const diacro::MotSimple& mot, const diacro::Langue& langue,
                                       const diacro::Sens& sens);
    void EcrisFlexionEtrangere(const diacro::MotSimple& mot, const diacro::Sens& sens);

    std::vector<diacro::Etymologie> mesEtymologies;
};
