// The labels and titles that the usage notes write, against their lists:
// the labels of the remark kinds, the usage labels of the register and
// sensitive-word traits, and the titles of the remark, homophone and
// paronym traits (the traits left out of the lists have none).

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/NotesRemarquesMot.h"
#include "engine/words/TablesMarques.h"
#include "engine/words/contexte/typContexte.h"

namespace {

// One expected row: a trait number paired with the exact text its table must hold. The number is
// the trait's own, not an offset; VerifieLignes subtracts the first trait of the range to find the
// table entry. Rows can therefore skip numbers, and a skipped number is itself an expectation:
// that trait must have no text.
struct Libelle {
    // Must lie within the range given to VerifieLignes for its list, since the subtraction there
    // has no bounds check.
    int trait;
    // Compared byte for byte, so accents, trailing spaces and control characters all count.
    const char* texte;
};

// The 209 labels of remark kinds, as the display and the notes write them.
const char* const kEtiquettes[] = {
    "•SBref Invalide•"_mr,
    "Masculin"_mr,
    "Féminin"_mr,
    "Singulier"_mr,
    "Pluriel"_mr,
    "Masc. sing."_mr,
    "Fém. sing."_mr,
    "Masc. plur."_mr,
    "Fém. plur."_mr,
    "Infinitif"_mr,
    "Part. passé"_mr,
    "3e pers."_mr,
    "2e pers."_mr,
    "1re pers."_mr,
    "Abréviation"_mr,
    "Acadianisme"_mr,
    "Acadianisme familier"_mr,
    "Accord à vérifier"_mr,
    "Accent"_mr,
    "du/dû"_mr,
    "notre/nôtre"_mr,
    "sur/sûr"_mr,
    "Accent sur majuscule"_mr,
    "votre/vôtre"_mr,
    "Accord fautif"_mr,
    "Adresse"_mr,
    "a/à"_mr,
    "Africanisme"_mr,
    "Anglicisme"_mr,
    "Suggestion"_mr,
    "Année"_mr,
    "…ant/…ent"_mr,
    "«À» ou «de» requis"_mr,
    "Apostrophe"_mr,
    "Appel de lettre"_mr,
    "«À» requis"_mr,
    "Argot"_mr,
    "Sens"_mr,
    "Auxiliaire"_mr,
    "À vérifier"_mr,
    "Belgicisme"_mr,
    "Belgicisme familier"_mr,
    "Accolade"_mr,
    "Balise"_mr,
    "Crochet"_mr,
    "çà/ça"_mr,
    "Calque"_mr,
    "Canadianisme"_mr,
    "Caractère ou symbole"_mr,
    "Minuscule/majuscule"_mr,
    "Cédille"_mr,
    "ce/se"_mr,
    "«Ce» fautif"_mr,
    "c/qu"_mr,
    "c’/s’"_mr,
    "Écriture des chiffres"_mr,
    "Classe sociale"_mr,
    "Code international"_mr,
    "Complément requis"_mr,
    "Confusion"_mr,
    "Contraction"_mr,
    "Conjugaison"_mr,
    "croix/crois/croit"_mr,
    "Critiqué"_mr,
    "Date"_mr,
    "demie/demi"_mr,
    "demis/demi"_mr,
    "«De» requis"_mr,
    "Désignation"_mr,
    "Déterminant"_mr,
    "Deux mots"_mr,
    "différent/différend"_mr,
    "donc/dont"_mr,
    "Doublon"_mr,
    "…eant/…ent"_mr,
    "Élision"_mr,
    "En chiffres"_mr,
    "En lettres"_mr,
    "«En» requis"_mr,
    "…ent/…ant"_mr,
    "Équivalence"_mr,
    "Erreur"_mr,
    "Espacement"_mr,
    "Espace requise"_mr,
    "Sécable/insécable/fine"_mr,
    "Espace superflue"_mr,
    "«Et» requis"_mr,
    "Euphonie"_mr,
    "Europe"_mr,
    "…ez/…er"_mr,
    "…ez/…é"_mr,
    "Familier"_mr,
    "Archaïsme familier"_mr,
    "Faux ami"_mr,
    "Féminin inusité"_mr,
    "Espace fine"_mr,
    "Genre et nombre"_mr,
    "Forme fautive"_mr,
    "Forme longue"_mr,
    "Futur/conditionnel"_mr,
    "Genre"_mr,
    "Genre québécois"_mr,
    "…g…/…gu…"_mr,
    "Graphie"_mr,
    "Graphie traditionnelle"_mr,
    "Groupe d’âge"_mr,
    "Guillemets"_mr,
    "Handicap"_mr,
    "Heure"_mr,
    "Homophone"_mr,
    "Impropriété"_mr,
    "Incompatible"_mr,
    "Inconvenant"_mr,
    "Injurieux"_mr,
    "Espace insécable"_mr,
    "Inusité"_mr,
    "Invariable"_mr,
    "Inversion fautive"_mr,
    "Inversion requise"_mr,
    "Juron"_mr,
    "là/la"_mr,
    "leurs/leur"_mr,
    "Soutenu"_mr,
    "Archaïsme/Style soutenu"_mr,
    "Majuscule"_mr,
    "Groupe professionnel"_mr,
    "Minuscule"_mr,
    "Mode"_mr,
    "Écriture de la somme"_mr,
    "Mot inconnu"_mr,
    "Négation"_mr,
    "Négation incomplète"_mr,
    "«Ne» requis"_mr,
    "ni/n’y"_mr,
    "Niveau de langue"_mr,
    "Nombre"_mr,
    "Générique absent"_mr,
    "Nom propre inconnu"_mr,
    "Objet de la lettre"_mr,
    "Offensant"_mr,
    "on/l’on"_mr,
    "on/ont"_mr,
    "Oral"_mr,
    "Ordre des pronoms"_mr,
    "Orientation sexuelle"_mr,
    "Origine"_mr,
    "Orthographe"_mr,
    "ou/où"_mr,
    "parce que/par ce que"_mr,
    "par/part"_mr,
    "Parenthèses"_mr,
    "Vide"_mr,
    "Paronyme"_mr,
    "Verbe principal"_mr,
    "Péjoratif"_mr,
    "Personne"_mr,
    "Phrase longue"_mr,
    "Pléonasme"_mr,
    "Pluriel à vérifier"_mr,
    "Groupe politique"_mr,
    "Ponctuation"_mr,
    "Population"_mr,
    "Position"_mr,
    "…é/…er"_mr,
    "quand/quant"_mr,
    "quand/qu’en"_mr,
    "que/à quoi"_mr,
    "Québécisme"_mr,
    "Québécisme/Acadianisme"_mr,
    "Québécisme/Acadianisme/Familier"_mr,
    "Québécisme/Familier"_mr,
    "Québécisme/Style soutenu"_mr,
    "Québécisme/Très familier"_mr,
    "que/dont"_mr,
    "qu’/qui"_mr,
    "quoique/quoi que"_mr,
    "Recommandation"_mr,
    "Redondant"_mr,
    "Graphie rectifiée"_mr,
    "Régionalisme"_mr,
    "Groupe religieux"_mr,
    "Remarque…"_mr,
    "Répétition"_mr,
    "sa/ça"_mr,
    "sans/s’en"_mr,
    "Mot scatologique"_mr,
    "Espace sécable"_mr,
    "Mot sexuel"_mr,
    "si/s’y"_mr,
    "sont/son"_mr,
    "Helvétisme"_mr,
    "Antillanisme"_mr,
    "Supprimer"_mr,
    "Symbole monétaire"_mr,
    "Temps"_mr,
    "Trait d’union"_mr,
    "peut être/peut-être"_mr,
    "Tiret"_mr,
    "Tréma"_mr,
    "Tournure"_mr,
    "Typographie"_mr,
    "Briticisme"_mr,
    "Un seul mot"_mr,
    "Américanisme"_mr,
    "Usage"_mr,
    "Mot violent"_mr,
    "Virgule"_mr,
    "Très familier"_mr,
    "Archaïsme"_mr,
};
// Expected usage labels for traits 113 to 149. Trait numbers are separate from the remark kinds
// that index kEtiquettes: trait 113 is "Expression argotique", while kind 113 is "Injurieux". The
// wording can differ too, as trait 123 reads "Expression britannique" where kind 201 reads
// "Briticisme". The numbers missing here (119, 121, 125 to 131 and 141 to 143) are expected to
// have no label.
const Libelle kUsages[] = {
    {113, "Expression argotique"_mr},
    {114, "Africanisme"_mr},
    {115, "Antillanisme"_mr},
    {116, "Belgicisme"_mr},
    {117, "Régionalisme breton"_mr},
    {118, "Régionalisme"_mr},
    {120, "Régionalisme louisianais"_mr},
    {122, "Canadianisme"_mr},
    {123, "Expression britannique"_mr},
    {124, "Américanisme"_mr},
    {132, "Régionalisme lyonnais"_mr},
    {133, "Régionalisme du Midi de la France"_mr},
    {134, "Régionalisme du Nord de la France"_mr},
    {135, "Expression péjorative"_mr},
    {136, "Québécisme"_mr},
    {137, "Québécisme et acadianisme"_mr},
    {138, "Acadianisme"_mr},
    {139, "Helvétisme (expression suisse)"_mr},
    {140, "Belgicisme familier"_mr},
    {144, "Québécisme et acadianisme familier"_mr},
    {145, "Acadianisme familier"_mr},
    {146, "Québécisme de style soutenu"_mr},
    {147, "Québécisme familier"_mr},
    {148, "Québécisme très familier"_mr},
    {149, "Archaïsme (expression vieillie)"_mr},
};
// Expected labels for traits 307 to 335, with gaps at 310 to 314 and 326 to 331. Some texts repeat
// on purpose of the comparison by number: 317 and 318 share one label, as do 332 and 333, so a
// text alone does not identify its trait.
const Libelle kSensibles[] = {
    {307, "Terme scatologique"_mr},
    {308, "Terme sexuel"_mr},
    {309, "Terme violent"_mr},
    {315, "Terme offensant visant un groupe d’âge"_mr},
    {316, "Terme offensant visant une classe sociale"_mr},
    {317, "Terme offensant"_mr},
    {318, "Terme offensant"_mr},
    {319, "Terme offensant visant un handicap"_mr},
    {320, "Terme offensant visant un groupe professionnel"_mr},
    {321, "Terme offensant visant une ethnie"_mr},
    {322, "Terme offensant visant l’orientation sexuelle"_mr},
    {323, "Terme offensant visant un groupe politique"_mr},
    {324, "Terme offensant visant un groupe religieux"_mr},
    {325, "Terme grossier ou blasphématoire"_mr},
    {332, "Terme péjoratif"_mr},
    {333, "Terme péjoratif"_mr},
    {334, "Terme injurieux"_mr},
    {335, "Terme sexiste"_mr},
};
// Expected titles for traits 337 to 365. The \vQ and \vq pair encloses only the title words; a
// qualifier such as "(au pluriel)" and the closing colon and space stay outside it. Traits 340 to
// 343 and 348 are absent because they carry no title.
const Libelle kTitresRemarques[] = {
    {337, "\vQAbréviation de\vq: "_mr},
    {338, "\vQAbréviation de\vq (au singulier): "_mr},
    {339, "\vQAbréviation de\vq (au pluriel): "_mr},
    {344, "\vQSymbole\vq: "_mr},
    {345, "\vQSigle de\vq: "_mr},
    {346, "\vQSymbole de\vq: "_mr},
    {347, "\vQRemarque\vq: "_mr},
    {349, "\vQRemarque\vq: "_mr},
    {350, "\vQRemarque\vq (au féminin): "_mr},
    {351, "\vQRemarque\vq (au singulier): "_mr},
    {352, "\vQRemarque\vq (au pluriel): "_mr},
    {353, "\vQRemarque\vq (au masculin pluriel): "_mr},
    {354, "\vQMode\vq: "_mr},
    {355, "\vQMode\vq: "_mr},
    {356, "\vQRemarque\vq: "_mr},
    {357, "\vQRemarque\vq: "_mr},
    {358, "\vQRemarque\vq: "_mr},
    {359, "\vQRemarque\vq: "_mr},
    {360, "\vQRemarque\vq: "_mr},
    {361, "\vQRemarque\vq: "_mr},
    {362, "\vQRemarque\vq: "_mr},
    {363, "\vQRemarque\vq: "_mr},
    {364, "\vQRemarque\vq: "_mr},
    {365, "\vQRemarque\vq: "_mr},
};
// Expected titles for traits 81 to 104, which share one table: homophones up to 93, paronyms from
// 94. Traits 88 to 90 and 98 to 102 are the gaps.
const Libelle kTitresHomophones[] = {
    {81, "\vQHomophone de\vq: "_mr},
    {82, "\vQHomophone de\vq (au féminin): "_mr},
    {83, "\vQHomophone de\vq (au masculin): "_mr},
    {84, "\vQHomophone de\vq (au pluriel): "_mr},
    {85, "\vQHomophone de\vq: "_mr},
    {86, "\vQHomophone de\vq (au masculin): "_mr},
    {87, "\vQHomophone de\vq (au participe présent): "_mr},
    {91, "\vQHomophone de\vq (au masculin pluriel): "_mr},
    {92, "\vQHomophone de\vq (au participe passé): "_mr},
    {93, "\vQHomophone de\vq (au singulier): "_mr},
    {94, "\vQParonyme de\vq: "_mr},
    {95, "\vQParonyme de\vq (au féminin): "_mr},
    {96, "\vQParonyme de\vq (au pluriel): "_mr},
    {97, "\vQParonyme de\vq: "_mr},
    {103, "\vQParonyme de\vq (au participe passé): "_mr},
    {104, "\vQParonyme de\vq (au masculin): "_mr},
};

// Checks a table in both directions: each listed trait has its text, and each unlisted trait in
// the range has none. The list's length is deduced from the array, but lignes is a bare pointer,
// so the caller must give bounds that match it: entry 0 belongs to premier, and the entry for
// dernier must exist. For example, with premier 113, trait 120 is read at index 7.
template <std::size_t N>
void VerifieLignes(const Libelle (&attendus)[N], int premier, int dernier, const char* const* lignes, const char* nom)
{
    // Traits seen in the list, kept so that the second pass can tell gaps from expected rows.
    std::set<int> listes;
    for (const Libelle& l : attendus) {
        listes.insert(l.trait);
        const char* e = lignes[l.trait - premier];
        // A fatal assertion returns from this helper alone: the remaining rows and the gap pass
        // are skipped, but the calling test goes on to its next table.
        ASSERT_NE(e, nullptr) << nom << " " << l.trait;
        EXPECT_STREQ(e, l.texte) << nom << " " << l.trait;
    }
    // Both bounds are included, so the last trait is checked as well.
    for (int t = premier; t <= dernier; ++t) {
        // A gap may be held as a null pointer or as an empty string; both count as having no
        // label.
        if (listes.count(t) != 0 || lignes[t - premier] == nullptr) continue;
        EXPECT_STREQ(lignes[t - premier], "") << nom << " " << t << " has no label";
    }
}

// Kinds index the labels directly from 0, so a label inserted or removed in the middle shifts
// those after it and shows up as a run of failures from that kind on.
TEST(EtiquettesNotes, TheLabelsOfRemarkKinds)
{
    // The count is one more than the entries of kEtiquettes: kinds 0 to 208 have a listed label,
    // and kind 209 is the empty one checked after the loop. A different count stops the test
    // before any label is read.
    ASSERT_EQ(typContexte::kNbEtiquettesRemarques, 210);
    for (int k = 0; k < 209; ++k) EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(k), kEtiquettes[k]) << k;
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(209), "");
}

TEST(EtiquettesNotes, UsageLabelsAndTitlesOfTheTraits)
{
    const TablesMarques& t = DonneTablesMarques();
    // The bounds repeated in these calls are the first and last traits of each list, and they also
    // fix the offset into the table.
    VerifieLignes(kUsages, 113, 149, t.usages.libelle, "usage");
    VerifieLignes(kSensibles, 307, 335, t.sensibles.libelle, "sensitive");
    VerifieLignes(kTitresRemarques, 337, 365, t.titresRemarques, "remark");
    // Stricter than the gap pass, which would accept a null pointer here: entry 11 must be an
    // actual empty string.
    EXPECT_STREQ(t.titresRemarques[348 - 337], "") << "348 has an empty title";
    VerifieLignes(kTitresHomophones, 81, 104, t.titresHomophones, "homophone");
}

// Samples membership of the kind sets rather than listing them in full, so a change to another
// member passes unnoticed here.
TEST(EtiquettesNotes, TheKindSets)
{
    // By their labels, kind 158 is "Pluriel à vérifier" and kind 9 is "Infinitif".
    EXPECT_TRUE(EstSorteDe(kSortesRemarquesGrammaticales, 158));
    EXPECT_FALSE(EstSorteDe(kSortesRemarquesGrammaticales, 9));
    // Kind 177 is "Redondant"; kind 181, "Remarque…", must stay outside this set.
    EXPECT_TRUE(EstSorteDe(kSortesRemarquesAvertissements, 177));
    EXPECT_FALSE(EstSorteDe(kSortesRemarquesAvertissements, 181));
    // Kind 152 is "Paronyme".
    EXPECT_TRUE(EstSorteDe(kSortesRemarquesRelations, 152));
    // The labels of the kinds the notes name.
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(kSorteRemarqueGraphieRectifiee), "Graphie rectifiée"_mr);
    // Going through the named constants ties them to the label order: given the list above, they
    // must equal 178 and 181. Renumbering the kinds without updating the constants fails here.
    EXPECT_STREQ(typContexte::DonneEtiquetteRemarque(kSorteRemarqueLibre), "Remarque…"_mr);
}

}  // namespace
