#include "engine/predicates/RemplacementsMots.h"

#include <cstdint>
#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/RemarquesUsage.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations of the word under their names here: Mot::DonneOctetEtat is
// Mot::DonneEcart, Mot::AFormeMarque1 is Mot::ADrapeauAnalyse1,
// Mot::EstExpression is Mot::FormeLexieContientSeparateur, Mot::MetsMarque2
// is Mot::MetsEtatBit2 and Mot::ATrait337_338_339_345 is
// Mot::ATrait337A339Ou345; Analex::InsereRemplacement is
// Analex::AjouteLectureDerivee and Analex::ElimineLecture is
// Analex::EcarteLecture.

namespace {

// The reason with which a corrected reading is filed, which becomes its
// reading kind.
constexpr uint8_t kRaisonRemplacement = 6;
// The elimination code of a reading replaced by a corrected one.
constexpr int kCodeRemplace = 1;
// Form codes of the word a message designates.
constexpr uint8_t kFormeAccordee = 129;
constexpr uint8_t kFormeEcrite = 130;
constexpr uint16_t kRegionQuebec = 3;
// The replacement texts are read emphasised.
constexpr uint8_t kModeTexte = 2;

// A replacement text of the word's lexeme (mode 2), in the buffer; null
// when it has none.
const char* TexteTrait(const Mot* mot, uint16_t trait, char (&tampon)[Mot::kTailleTamponTexte])
{
    return mot->DonneTexteTrait(trait, tampon, sizeof tampon, kModeTexte);
}

// Files the corrected reading in the place of the faulty one, with the
// faulty reading's category in context: the reading that stands there (an
// equal reading already there, the faulty one itself among them), null when
// none could be filed.
Mot* Insere(Analex& analex, Mot* fautif, Mot* corrige)
{
    return analex.AjouteLectureDerivee(fautif, corrige, fautif->DonneCategorie(), kRaisonRemplacement);
}

// The faulty reading gives way to the reading that stands in its place,
// unless that is the faulty reading itself (the token keeps a reading).
void Ecarte(Analex& analex, Mot* fautif, const Mot* place)
{
    if (place != fautif) analex.EcarteLecture(fautif, kCodeRemplace);
}

// "Le mot X doit être remplacé par T, car il" for a single word, "L'expression
// X doit être remplacée par T, car elle" for an expression; X designates the
// faulty reading as written.
void AjoutePhraseRemplacement(typContexte& contexte, const Mot* mot, const char* texte)
{
    const bool expression = mot->FormeLexieContientSeparateur();
    contexte.AjouteTexte(expression ? "L’expression "_mr : "Le mot ");
    contexte.AjouteMot(mot, kFormeEcrite);
    contexte.AjouteTexte(expression ? " doit être remplacée par "_mr : " doit être remplacé par "_mr);
    contexte.AjouteTexte(texte);
    contexte.AjouteTexte(expression ? ", car elle" : ", car il");
}

// A word of a fixed expression that must not agree (56) or not take the
// plural (57).
void VerifieExpressionFigee(Analex& analex, Mot* mot)
{
    const bool accord = mot->ATrait(56);
    Mot* corrige = mot->DonneMotRemplacement(accord ? 56 : 57, nullptr);
    if (corrige == nullptr) return;
    Mot* place = Insere(analex, mot, corrige);
    if (place == nullptr) return;
    typContexte contexte;
    contexte.AjouteMot(place, kFormeAccordee);
    contexte.AjouteTexte(accord ? " ne s’accorde pas dans ce contexte."_mr
                                : " ne se met pas au pluriel dans ce contexte."_mr);
    place->SignaleDetectionListe0(accord ? 1 : 49, 2, accord ? 79 : 34, &contexte, 141, 2, 0);
    Ecarte(analex, mot, place);
}

// The first of the traits the word has; 0 for none.
template <std::size_t N>
uint16_t PremierTrait(const Mot* mot, const uint16_t (&traits)[N])
{
    for (uint16_t t : traits)
        if (mot->ATrait(t)) return t;
    return 0;
}

// An anglicism (traits 105, 110, 106, 109).
void VerifieAnglicisme(Analex& analex, Mot* mot)
{
    static constexpr uint16_t kTraitsLecture[] = {105, 106, 110, 109};
    const uint16_t numero = mot->ATrait(109) ? 97 : 96;
    if (DonneReglagesPredicats().expressionsAnglaises.alerterAnglicismes == 0) return;
    if (MotPeutEtreNomPropreMajuscule(mot) || MotATrait1180EtCommenceParMajuscule(mot)) return;
    char tampon[Mot::kTailleTamponTexte];
    const char* texte = DonneTexteRemarqueDUsage(mot, tampon, sizeof tampon);
    Mot* corrige = texte != nullptr ? mot->DonneMotRemplacement(PremierTrait(mot, kTraitsLecture), texte) : nullptr;
    if (corrige == nullptr) return;
    typContexte contexte;
    if (mot->ATrait(106) || mot->ATrait(109)) {
        contexte.AjouteTexte(mot->ATrait(106) ? "Au Québec, on recommande d’employer "_mr
                                              : "On suggère d’employer "_mr);
        contexte.AjouteTexte(texte);
        contexte.AjouteTexte(" plutôt que l’anglicisme "_mr);
        contexte.AjouteMot(mot, kFormeEcrite);
        contexte.AjouteTexte(mot->ATrait(106) ? "; cet anglicisme est toléré ailleurs dans la francophonie."_mr : ".");
    } else {
        if (mot->ATrait(110)) contexte.AjouteTexte("[Québec] "_mr);
        AjoutePhraseRemplacement(contexte, mot, texte);
        contexte.AjouteTexte(" constitue un anglicisme.");
    }
    if (AnglicismeEstARemplacer(mot)) {
        Mot* place = Insere(analex, mot, corrige);
        if (place == nullptr) return;
        place->SignaleDetectionListe0(5, 2, numero, &contexte, 273, 1, 0);
        Ecarte(analex, mot, place);
    } else {
        mot->SignaleDetectionListe0(5, 1, numero, &contexte, 273, 1, 0);
    }
}

// A calque of English (107; 108 is the Québec list).
void VerifieCalque(Analex& analex, Mot* mot)
{
    const _ExpAnglaises& reglages = DonneReglagesPredicats().expressionsAnglaises;
    if (reglages.alerterCalques == 0) return;
    const uint16_t trait = mot->ATrait(107) ? 107 : 108;
    char tampon[Mot::kTailleTamponTexte];
    const char* texte = TexteTrait(mot, trait, tampon);
    Mot* corrige = mot->DonneMotRemplacement(trait, texte);
    if (corrige == nullptr) return;
    typContexte contexte;
    if (trait == 108) contexte.AjouteTexte("[Québec] "_mr);
    AjoutePhraseRemplacement(contexte, mot, texte);
    if (reglages.remplacerCalques == 0) {
        SignaleRemarqueDUsage(mot, trait, true, &contexte, true, true, true);
        return;
    }
    Mot* place = Insere(analex, mot, corrige);
    if (place == nullptr) return;
    SignaleRemarqueDUsage(place, trait, true, &contexte, true, true, true);
    Ecarte(analex, mot, place);
}

// A replacement whose detection is the usage remark of the trait, its
// explanation appended to the replacement sentence (an impropriety, 111,
// or a pleonasm, 112); an approximate reading is left alone.
void RemplaceAvecRemarque(Analex& analex, Mot* mot, uint16_t trait)
{
    if (mot->DonneEcart() != 0) return;
    char tampon[Mot::kTailleTamponTexte];
    const char* texte = TexteTrait(mot, trait, tampon);
    Mot* corrige = mot->DonneMotRemplacement(trait, texte);
    if (corrige == nullptr) return;
    typContexte contexte;
    AjoutePhraseRemplacement(contexte, mot, texte);
    Mot* place = Insere(analex, mot, corrige);
    if (place == nullptr) return;
    SignaleRemarqueDUsage(place, trait, true, &contexte, true, true, true);
    Ecarte(analex, mot, place);
}

// A badly written currency symbol (trait 111 on a symbol): the message of
// trait 365, else the general one, without explanation.
void RemplaceSymboleMonetaire(Analex& analex, Mot* mot)
{
    if (mot->DonneEcart() != 0) return;
    char tampon[Mot::kTailleTamponTexte];
    Mot* corrige = mot->DonneMotRemplacement(111, TexteTrait(mot, 111, tampon));
    if (corrige == nullptr) return;
    char message[Mot::kTailleTamponTexte] = {};
    if (mot->ATrait(365)) mot->CopieTexteTrait(365, message, sizeof message);
    typContexte contexte;
    // An empty text of trait 365 would leave the detection without words.
    contexte.AjouteTexte(message[0] != 0 ? message : "Ce symbole monétaire est mal écrit."_mr);
    Mot* place = Insere(analex, mot, corrige);
    if (place == nullptr) return;
    SignaleRemarqueDUsage(place, 111, true, &contexte, false, true, true);
    Ecarte(analex, mot, place);
}

// "h." of trait 1416 ending the sentence, or followed only by a closing
// quote that ends it.
bool EstHeureFinale(const Mot* mot)
{
    if (!mot->ATrait(1416) || !EstEcritComme(mot, "h.")) return false;
    return ChercheLectureSuivante(mot, &Rappel<&ToujoursVraiMot>, false) == nullptr ||
           ChercheLectureSuivante(mot, &Rappel<&MotEstGuillemetSansSuivant>, false) != nullptr;
}

// An ordinal abbreviation that the settings accept as written.
bool EstOrdinalTolere(const Mot* mot)
{
    if (DonneReglagesPredicats().tolerances.tolere2emePour2e == 0 || !mot->EstCategorie(75, false)) return false;
    return !mot->ATrait(1082) || EstEcritComme(mot, "1ère"_mr) || EstEcritComme(mot, "1ères"_mr);
}

// The reason of the general case of a faulty form, its detection number
// and whether its reference takes form code 130.
struct Raison {
    const char* texte;
    uint16_t numero;
    bool formeEcrite;
};

// The first row of the reasons that applies; `forcee` tells the last row,
// whose flags are 1.
Raison DonneRaison(const Mot* mot, bool* forcee)
{
    *forcee = false;
    if (mot->DonneEcart() != 0) return {"semble mal écrit"_mr, 319, false};
    if (mot->EstCategorie(31, false)) return {"ne s’élide que dans le pronom indéfini «quelqu’un(e)»"_mr, 319, true};
    static constexpr struct {
        uint16_t trait;
        Raison raison;
    } kParTrait[] = {
        {1424, {"s’abrège avec un point"_mr, 319, false}},
        {968, {"s’abrège avec des points"_mr, 319, false}},
        {969, {"contient une erreur de ponctuation", 319, false}},
        {957, {"semble mal écrit"_mr, 319, false}},
        {972, {"contient une erreur de trait d’union"_mr, 309, false}},
        {970, {"contient une erreur d’espacement"_mr, 319, false}},
        {971, {"contient une erreur d’accentuation"_mr, 323, false}},
        {959,
         {"constitue une erreur en français. Cette graphie fautive est influencée par la langue parlée"_mr, 319,
          false}},
    };
    for (const auto& r : kParTrait)
        if (mot->ATrait(r.trait)) return r.raison;
    if (mot->ATrait337A339Ou345() || mot->ATrait(346))
        return {"n’est pas la forme abrégée attendue pour ce mot"_mr, 384, false};
    *forcee = true;
    return {"constitue une erreur en français"_mr, 319, false};
}

// A category whose words are designated as written when their gender is
// fixed.
bool EstCategorieFormeEcrite(uint16_t c)
{
    return c == 45 || (c >= 67 && c <= 76) || c == 84 || (c >= 87 && c <= 91) || (c >= 108 && c <= 150);
}

// The last byte of the written form is an apostrophe or an accent sign.
bool FinitParApostrophe(const Mot* mot)
{
    const char* forme = mot->DonneForme();
    const std::size_t n = forme != nullptr ? std::strlen(forme) : 0;
    if (n == 0) return false;
    const auto c = static_cast<unsigned char>(forme[n - 1]);
    return c == 39 || c == 96 || c == 171 || c == 212 || c == 213;
}

// The detection of the general case of a faulty form, composed in the
// context; its number and flags.
void ComposeFormeFautive(typContexte& contexte, const Mot* mot, const char* texte, uint16_t* numero, uint16_t* drapeaux)
{
    if (mot->ATrait(958)) {
        contexte.AjouteTexte("On écrit toujours: "_mr);
        contexte.AjouteTexte(texte);
        contexte.AjouteTexte(".");
        *numero = 319;
        *drapeaux = 2;
        return;
    }
    bool forcee = false;
    const Raison raison = DonneRaison(mot, &forcee);
    *numero = raison.numero;
    *drapeaux = forcee || mot->ATrait(1424) || mot->ATrait337A339Ou345() || mot->ATrait(346) ? 1 : 2;
    if (mot->DonneEcart() != 0 || mot->ATrait(957)) {
        contexte.AjouteTexte("Ce mot semble mal écrit."_mr);
        return;
    }
    const bool ecrite =
        raison.formeEcrite || (EstCategorieFormeEcrite(mot->DonneCategorie()) && !mot->EstGenreVariable());
    contexte.AjouteMot(mot, ecrite ? kFormeEcrite : kFormeAccordee);
    contexte.AjouteTexte(" ");
    contexte.AjouteTexte(raison.texte);
    contexte.AjouteTexte(".");
}

// The detection category of the general case.
int32_t CategorieFormeFautive(const Mot* mot, const Mot* corrige)
{
    if (mot->EstCategorie(75, false)) return 733;
    if (mot->ATrait337A339Ou345()) return 725;
    return corrige->EstLexie(lexie::davantage) ? 240 : 119;
}

// The fixed cases of a faulty form, tested in order before the general one.
struct CasFixe {
    bool (*applique)(const Mot*);
    const char* message;
    uint16_t numero;
    int32_t categorie;
};

bool EstLexie989(const Mot* m)
{
    return m->EstLexie(lexie::presque);
}
bool EstLexie123(const Mot* m)
{
    return m->EstLexie(lexie::chaque);
}
bool EstLexie1015(const Mot* m)
{
    return m->EstLexie(1015);
}
bool EstAdjectif52(const Mot* m)
{
    return m->EstCategorie(52, false);
}
bool EstNumeroMalAbrege(const Mot* m)
{
    return m->ATrait(1182) && m->ATrait(957);
}

constexpr CasFixe kCasFixes[] = {
    {&EstLexie989, "\vGPresque\vg ne s’élide que dans le nom \vGpresqu’île\vg."_mr, 302, 564},
    {&EstLexie123, "\vGChaque\vg ne s’élide jamais."_mr, 302, 558},
    {&EstLexie1015, "\vGQuelque\vg ne s’élide que dans \vGquelqu’un(e)\vg."_mr, 302, 565},
    {&EstAdjectif52, "Lorsque \vGquelques\vg est adjectif, il s’écrit toujours au pluriel."_mr, 32, 373},
    {&EstNumeroMalAbrege,
     "Le mot \vGnuméro\vg s’abrège en \vGnº\vg et non pas en \vGn°\vg. Ne pas confondre le symbole de degré et la "
     "lettre «o» en exposant."_mr,
     384, 725},
};

}  // namespace

void VerifieImpropriete(Analex& analex, Mot* mot)
{
    if (mot == nullptr || MotEstSymboleMonetaireTolere(mot)) return;
    if (MotATrait346EtSemantique1717(mot))
        RemplaceSymboleMonetaire(analex, mot);
    else
        RemplaceAvecRemarque(analex, mot, 111);
}

void VerifieUsageMot(Analex& analex, Mot* mot)
{
    if (mot == nullptr) return;
    if (mot->ATrait(56) || mot->ATrait(57))
        VerifieExpressionFigee(analex, mot);
    else if (mot->ATrait(105) || mot->ATrait(110) || mot->ATrait(106) || mot->ATrait(109))
        VerifieAnglicisme(analex, mot);
    else if (mot->ATrait(107) || (mot->ATrait(108) && DonneReglagesPredicats().auteur.region == kRegionQuebec))
        VerifieCalque(analex, mot);
    else if (mot->ATrait(112))
        RemplaceAvecRemarque(analex, mot, 112);
}

void VerifieFormeFautive(Analex& analex, Mot* mot)
{
    if (mot == nullptr) return;
    if (EstHeureFinale(mot)) {
        analex.EcarteLecture(mot, kCodeRemplace);
        return;
    }
    if (EstOrdinalTolere(mot)) return;
    if (mot->EstLexie(265)) {
        typContexte contexte;
        contexte.AjouteTexte(
            "Cette expression ne s’écrit jamais en un seul mot. Lorsqu’elle signifie «puisque», on écrit "
            "\vGparce que\vg, en deux mots. Plus rarement, elle peut avoir le sens de «par cela», on l’écrit alors "
            "en trois mots (\vGpar ce que…\vg)."_mr);
        mot->SignaleDetectionListe0(26, 2, 161, &contexte, 245, 2, 0);
        return;
    }
    char tampon[Mot::kTailleTamponTexte];
    const char* texte = TexteTrait(mot, 58, tampon);
    Mot* corrige = mot->DonneMotRemplacement(58, texte);
    if (corrige == nullptr) return;
    typContexte contexte;
    uint16_t numero = 0;
    uint16_t drapeaux = 1;
    int32_t categorie = 0;
    const CasFixe* fixe = nullptr;
    for (const CasFixe& c : kCasFixes)
        if (c.applique(mot)) {
            fixe = &c;
            break;
        }
    if (fixe != nullptr) {
        contexte.AjouteTexte(fixe->message);
        numero = fixe->numero;
        categorie = fixe->categorie;
    } else {
        if (FinitParApostrophe(mot)) mot->MetsEtatBit2(true);
        ComposeFormeFautive(contexte, mot, texte, &numero, &drapeaux);
        categorie = CategorieFormeFautive(mot, corrige);
    }
    Mot* place = Insere(analex, mot, corrige);
    if (place == nullptr) return;
    place->SignaleDetectionListe0(26, 2, numero, &contexte, categorie, drapeaux, 0);
    Ecarte(analex, mot, place);
}
