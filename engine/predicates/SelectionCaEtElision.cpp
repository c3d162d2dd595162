#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/SecondeChaineLexies.h"
#include "engine/predicates/TrouveDansChaine.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableTerminaisonsVerbales.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations of the analyser and of the word under their names here:
// Analex::InsereRemplacement is Analex::AjouteLectureDerivee;
// Mot::DonneQualificatifTrait is Mot::DonneValeurTraitTexte;
// Mot::EstEnDebutDePhrase is Mot::SuitDebutOuMarque; Mot::FinitSegment is
// Mot::EstEnFinDePhrase; Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule; Mot::AugmentePoids is
// Mot::DivisePoidsPourcent; Mot::AMarque4 is Mot::AEtatBit4;
// Mot::MetsMarque2 is Mot::MetsEtatBit2; the reading kind is
// Mot::DonneNiveau.

using namespace selection;

namespace {

// Fixed words "ça" (category 119) and "se" (category 108) and their
// detections.
constexpr int kMotCa = 115;
constexpr uint16_t kCategorieCa = 119;
constexpr int kMotSe = 321;
constexpr uint16_t kCategorieSe = 108;
constexpr uint16_t kNumeroCa = 122;
constexpr int32_t kCategorieDetectionCa = 228;
constexpr uint16_t kNumeroSeCe = 125;
constexpr int32_t kCategorieDetectionSeCe = 206;
constexpr uint16_t kIndicateurConfusion = 1;

// Bit 3 of the analyser's flags byte: a personal pronoun of category 146
// was seen in the sentence.
constexpr uint8_t kDrapeauPronom146 = 8;

// "Keep only" over the readings of the token whatever their length.
template <bool (*T)(const Mot*)>
void GardeSeulesToutesLongueurs(const Analex& a, Mot* w)
{
    a.GardeLecturesSelon(w, &Rappel<T>, nullptr, false, true, true);
}

// --- Regional readings -----------------------------------------------------

// Whether the reading has the trait with the qualifying text the family
// asks for: an empty text (families 1 to 3), or none at all (family 4). A
// trait without any qualifying text never counts as one with an empty text.
bool TraitQualifie(Mot* b, uint16_t trait, bool sansTexte)
{
    if (!b->ATrait(trait)) return false;
    const char* texte = b->DonneValeurTraitTexte(trait);
    if (sansTexte) return texte == nullptr;
    return texte != nullptr && texte[0] == 0;
}

bool UnTraitQualifie(Mot* b, const uint16_t* traits, int n, bool sansTexte)
{
    for (int i = 0; i < n; ++i)
        if (TraitQualifie(b, traits[i], sansTexte)) return true;
    return false;
}

bool UnTrait(const Mot* b, const uint16_t* traits, int n)
{
    for (int i = 0; i < n; ++i)
        if (b->ATrait(traits[i])) return true;
    return false;
}

constexpr uint16_t kFamille1[] = {114, 115, 120};
constexpr uint16_t kFamille2[] = {116, 140};
constexpr uint16_t kFamille3[] = {136, 147, 146, 148, 137, 144, 122};
constexpr uint16_t kFamille4[] = {139};

// The readings of a regional family at B: gone when B is of kind 1 to 4,
// else lighter.
template <bool (*T)(const Mot*)>
void TraiteFamille(const Analex& a, Mot* b)
{
    if (b->ANiveau1A4())
        Ecarte<T>(a, b, kFort);
    else
        Pondere<T>(a, b, 70);
}

// Preamble 1: the readings of trait 110 go, except for a native writer of
// region 3.
void PreambuleTrait110(Analex& a, int32_t p)
{
    Mot* w = Trouve<MotTrait110AvecAutreLecture>(a, p, kSaute);
    if (w != nullptr && !RegionEgale3SansNonFrancophone()) Ecarte<MotATrait110>(a, w);
}

// Preamble 2: the regional readings that the writer's region does not use
// lose weight (or go).
void PreambuleRegions(Analex& a, int32_t p)
{
    Mot* b = Trouve<MotAAutreLectureNom45NonRare>(a, p, kSaute);
    if (b == nullptr) return;
    const uint8_t region = DonneReglagesPredicats().auteur.region;
    switch (region) {
        case 1:
            if (UnTrait(b, kFamille2, 2)) return;
            break;
        case 2: break;
        case 3:
            if (UnTrait(b, kFamille3, 7)) return;
            break;
        case 4:
            if (UnTrait(b, kFamille4, 1)) return;
            break;
        case 5:
            if (UnTrait(b, kFamille1, 3)) return;
            break;
        default:
            // No region, or "other regions": nothing is lowered.
            return;
    }
    if (UnTraitQualifie(b, kFamille1, 3, false))
        TraiteFamille<MotATrait114_115Ou120>(a, b);
    else if (UnTraitQualifie(b, kFamille2, 2, false))
        TraiteFamille<MotATrait116Ou140>(a, b);
    else if (UnTraitQualifie(b, kFamille3, 7, false))
        TraiteFamille<MotATrait136_147_146_148_137_144Ou122>(a, b);
    else if (UnTraitQualifie(b, kFamille4, 1, true))
        TraiteFamille<MotATrait139>(a, b);
}

// --- First chain -----------------------------------------------------------

// F1. "a": the letter between parentheses, the preposition at a capitalised
// start, or the preposition and a participle or auxiliary raised.
void RegleA(Analex& a, Mot* w, int32_t p)
{
    if (Precedent<MotEstParentheseOuvrante>(a, w) != nullptr && Suivant<MotEstParentheseFermante>(a, w) != nullptr) {
        GardeSeules<MotEstLexie371>(a, w);
    } else if (w->FormeCommenceParMajuscule() && EnDebut(w)) {
        if (Suivant<ToujoursVraiMot>(a, w) != nullptr)
            GardeSeules<MotEstPreposition5>(a, w, kFort);
        else
            GardeSeules<MotEstLexie371>(a, w);
    } else if (Suivant<MotEstVerbeInfinitifLexieMarqueeSansAutreLecture>(a, w) != nullptr ||
               Precedent<MotEstPreposition12>(a, w, kSaute) != nullptr) {
        Releve(Trouve<MotEstPreposition5>(a, p), 80);
        Releve(Suivant<MotSorteEtParticipeOuAuxiliaire207>(a, w), 75);
    }
}

// F2. "à": by the participle, pronouns or masculine noun group after it.
// Before a masculine article and its noun, «à le» is the contraction left
// out («au») or the verb «a» misspelt: the preposition is weighed down, not
// set aside, so that the parse and the contraction check still read it.
void RegleAAccent(Analex& a, Mot* w)
{
    Mot* d = Suivant<MotTrait1066MasculinSuiviDeNom>(a, w, kSaute);
    if (d != nullptr) {
        if (Suivant<MotEstInfinitifHorsSorteOuPronomSuivi>(a, d, kSaute) == nullptr && !PermetReglesNiveau1Strict())
            Pondere<MotEstPreposition5>(a, w, 50);
        return;
    }
    if (Mot* e = Suivant<MotEstParticipeLexieMarqueeSansAutreLecture>(a, w)) {
        Pondere<MotEstParticipeLexieMarqueeSansAutreLecture>(a, e, 85);
        Releve(Suivant<MotSorteVerbeInfinitifLexieMarquee>(a, w), 75);
        return;
    }
    Mot* pr = Suivant<MotEstPronomPersonnelSingulier>(a, w, kSaute);
    if (pr == nullptr) return;
    if (Mot* f = Suivant<MotEstParticipeLexieMarqueeSansAutreLecture>(a, pr)) {
        Pondere<MotNEstNiPronomNiPronom109>(a, pr, 10);
        Pondere<ToujoursVraiMot>(a, f, 10);
        Releve(Suivant<MotSorteVerbeInfinitifLexieMarquee>(a, pr), 75);
        return;
    }
    Mot* g = Suivant<MotEstPronomPersonnel148_149_146Ou150>(a, pr, kSaute);
    Mot* h = Suivant<MotEstParticipeLexieMarqueeSansAutreLecture>(a, g);
    if (h == nullptr) return;
    Pondere<MotNEstPasPronomPersonnel>(a, pr, 10);
    Pondere<MotNEstPasPronomPersonnel>(a, g, 10);
    Pondere<ToujoursVraiMot>(a, h, 10);
    Releve(Suivant<MotSorteVerbeInfinitifLexieMarquee>(a, g), 75);
}

// F3. "à" of kind 1 to 4 before a pronoun 113 followed by known lexeme 200.
void RegleAAccentSorte(Analex& a, Mot* w)
{
    if (Suivant<MotEstPronom113AvantLexie200>(a, w) != nullptr) Ecarte<MotEstPreposition5>(a, w);
}

// F4. Known lexeme 102 by the noun of trait 372 after it.
void Regle102(Analex& a, Mot* w)
{
    const Mot* d = Suivant<MotEstNomATrait372>(a, w, kSaute);
    if (d == nullptr)
        Pondere<MotEstLexie102>(a, w, 85);
    else if (d->AEtatBit4())
        GardeSeules<MotEstLexie102>(a, w);
    else
        Pondere<MotNEstPasLexie102>(a, w, 70);
}

// F5. The plural of known lexeme 446 before 519, after a preposition 6 of
// mark 2 that a determiner 55 or 57 precedes.
void Regle446(Analex& a, Mot* w)
{
    if (w->DonneNombre() != 2 || Suivant<MotEstLexie519>(a, w, kSaute) == nullptr) return;
    const Mot* d = Precedent<MotEstPreposition6Marque2>(a, w, kSaute);
    if (d != nullptr && Precedent<MotEstDeterminant55Ou57>(a, d, kSaute) != nullptr)
        GardeSeulesToutesLongueurs<MotEstLexie446>(a, w);
}

// F6. Known lexeme 449: its noun and adjective readings by the sentence
// start, a determiner or a preposition before it.
void Regle449(Analex& a, Mot* w)
{
    if (EnDebut(w)) Ecarte<MotEstNom45>(a, w, kFort);
    if ((w->DonneGenre() & 1) == 0 || (w->DonneNombre() & 1) == 0) return;
    const bool sansDeterminant = Precedent<MotEstDeterminant>(a, w, kSaute) == nullptr;
    if (sansDeterminant) Pondere<MotEstNom45>(a, w, 50);
    if (sansDeterminant && Suivant<MotEstPronomPersonnel109>(a, w, kSaute) != nullptr)
        Pondere<MotNEstPasPreposition4>(a, w, 50);
    if (Precedent<MotEstPreposition4_5_6_8>(a, w) != nullptr) {
        Ecarte<MotEstNom45>(a, w, kFort);
        Ecarte<MotEstAdjectif51>(a, w, kFort);
    }
}

// F7. Known lexeme 468 before known lexeme 336 or 1097.
void Regle468(Analex& a, Mot* w)
{
    if (Mot* f = Suivant<MotEstLexie336HorsSorteMasculinSingulier>(a, w, kSaute)) {
        Pondere<MotEstNom45>(a, w, 50);
        Pondere<MotEstAdjectif51>(a, w, 50);
        const bool fin = Suivant<MotEstConjonctionDeSubordination170>(a, f, kSaute) != nullptr ||
                         Suivant<MotEstPreposition6HorsSorte1a4>(a, f, kSaute) != nullptr ||
                         Suivant<ToujoursVraiMot>(a, f) == nullptr;
        Pondere<MotEstAdverbe35>(a, w, fin ? 85 : 50);
    } else if (Suivant<MotEstLexie1097HorsSorteMasculinSingulier>(a, w, kSaute) != nullptr && EnDebut(w)) {
        Ecarte<MotEstNom45>(a, w, kFort);
        Pondere<MotEstAdjectif51>(a, w, 50);
        Pondere<MotEstAdverbe35>(a, w, 50);
    }
    if (Precedent<MotEstLexie395_361Ou320>(a, w, kSaute) != nullptr) Pondere<MotEstConjonction17>(a, w, 75);
}

uint16_t GenreOuTous(const Mot* m)
{
    return m->PorteGenre() ? m->DonneGenre() : 3;
}

uint16_t NombreOuTous(const Mot* m)
{
    return m->PorteNombre() ? m->DonneNombre() : 3;
}

bool Accordes(uint16_t x, uint16_t y, uint16_t z)
{
    return (x & y) != 0 && (x & z) != 0 && (y & z) != 0;
}

// F8. Known lexeme 476: known lexeme 475 when it agrees with the determiner
// before it and the word after it; then by the comma after it.
void Regle476(Analex& a, Mot* w)
{
    const Mot* g = Suivant<MotEstLexie463_721_716_946Ou355>(a, w, kSaute);
    const Mot* h = Precedent<MotEstDeterminant>(a, w, kSaute);
    if (g != nullptr && h != nullptr) {
        if (Accordes(GenreOuTous(w), GenreOuTous(h), GenreOuTous(g)) &&
            Accordes(NombreOuTous(w), NombreOuTous(h), NombreOuTous(g)))
            GardeSeules<MotEstLexie475>(a, w);
        else
            Pondere<MotNEstPasLexie475>(a, w, 50);
    }
    if ((EnDebut(w) || Precedent<MotEstFrontiereLarge>(a, w, kSaute) != nullptr) &&
        Suivant<MotEstVirgule>(a, w, kSaute) != nullptr)
        Pondere<MotEstLexie475MasculinSingulier>(a, w, 90);
    else
        Pondere<MotEstLexie476>(a, w, 35);
}

// F9. "bous" before a verb in the first person plural.
void RegleBous(Analex& a, Mot* w)
{
    if (MotSuiviDeVerbePremierePersonnePluriel(w)) Ecarte<MotEstFormeBous>(a, w);
}

// Files the confusion detection on the corrected reading (the homophone
// confusion's detection: kind 21, gravity 2) and gives it mark 2.
void SignaleConfusionEtMarque(Mot* corrige, uint16_t numero, int32_t categorie, const char* message)
{
    SignaleConfusionHomophone(corrige, numero, message, categorie, kIndicateurConfusion);
    corrige->MetsEtatBit2(true);
}

// The ça diagnostic: "c’" before a singular form of «avoir» in a.
void DiagnosticCa(Analex& a, Mot* w, Mot* m)
{
    Mot* corrige = InsereMotFixe(a, w, kMotCa, kCategorieCa);
    if (corrige == nullptr) return;
    SignaleConfusionEtMarque(corrige, kNumeroCa, kCategorieDetectionCa, "Le pronom «ça» est ici requis."_mr);
    Ecarte<MotEstFormeCApostrophe>(a, w);
    GardeSeules<EstVerbeOuAuxiliaire>(a, m);
}

// F10. "c’": by the form of «être» or «avoir», the pronoun or the verb
// after it.
void RegleCApostrophe(Analex& a, Mot* w, int32_t p)
{
    if (Mot* h = Suivant<MotEstPronom146OuLexie185_110EnE>(a, w, kSaute)) {
        GardeSeules<MotEstPronomDemonstratif122OuLexie321>(a, w);
        GardeSeules<MotEstPronom146OuLexie185_110EnE>(a, h);
    } else if (Mot* l = Suivant<MotEstLexie110Pluriel3HorsE>(a, w)) {
        GardeSeules<MotEstPronomDemonstratif122OuLexie321>(a, w);
        GardeSeules<EstVerbeOuAuxiliaire>(a, l);
    } else if (Mot* m = Suivant<MotEstLexie110_104EnASingulier>(a, w, kSaute)) {
        DiagnosticCa(a, w, m);
    } else if (Mot* o = Suivant<MotEstPronom150OuVerbeInfinitifOuParticipePresent>(a, w, kSaute)) {
        Ecarte<MotEstFormeCApostrophe>(a, w, kFort);
        GardeSeules<MotEstPronom150OuVerbeInfinitifOuParticipePresent>(a, o, kFort);
        Releve(Trouve<MotEstLexie321>(a, p), 70);
    } else if (Suivant<MotEstLexie79>(a, w, kSaute) != nullptr) {
        Pondere<MotNEstPasLexie118>(a, w, 40);
    }
}

// The s’/c’ diagnostic: "ç’" before a pronoun, an infinitive or a present
// participle.
void DiagnosticSeCe(Analex& a, Mot* w, Mot* r)
{
    Mot* corrige = InsereMotFixe(a, w, kMotSe, kCategorieSe);
    if (corrige == nullptr) return;
    SignaleConfusionEtMarque(corrige, kNumeroSeCe, kCategorieDetectionSeCe, "Ne pas confondre «s’» et «c’»."_mr);
    Ecarte<MotEstFormeCCedilleApostrophe>(a, w, kFort);
    GardeSeules<MotEstPronom150OuVerbeInfinitifOuParticipePresent>(a, r, kFort);
}

// F11. "ç’": by the form of «avoir» or «être», or the verb after it.
void RegleCCedilleApostrophe(Analex& a, Mot* w)
{
    if (Mot* l = Suivant<MotEstLexie110Pluriel3HorsE>(a, w)) {
        GardeSeules<MotEstPronomDemonstratif122>(a, w);
        GardeSeules<EstVerbeOuAuxiliaire>(a, l);
    } else if (Mot* m = Suivant<MotEstLexie110_104EnASingulier>(a, w, kSaute)) {
        GardeSeules<MotEstPronomDemonstratif119>(a, w);
        GardeSeules<EstVerbeOuAuxiliaire>(a, m);
    } else if (Mot* o = Suivant<MotEstPronom146OuLexie185_110EnE>(a, w, kSaute)) {
        GardeSeules<MotEstPronomDemonstratif122>(a, w);
        GardeSeules<MotEstPronom146OuLexie185_110EnE>(a, o);
    } else if (Mot* r = Suivant<MotEstPronom150OuVerbeInfinitifOuParticipePresent>(a, w, kSaute)) {
        DiagnosticSeCe(a, w, r);
    }
}

// F12. Known lexeme 488 after a masculine singular determiner.
void Regle488(Analex& a, Mot* w)
{
    const Mot* m = Precedent<MotEstDeterminant1066MasculinSingulier>(a, w, kSaute);
    if (m == nullptr) return;
    if (EnDebut(m) || w->EstEnFinDePhrase()) Ecarte<MotEstLexie488>(a, w);
    if (Suivant<MotEstVirgule>(a, w, kSaute) != nullptr ||
        Precedent<MotEstPrepositionTrait1340SansImperatif>(a, m, kSaute) != nullptr)
        Ecarte<MotEstLexie488>(a, w, kFort);
}

// F13. "ce" of mark 4: only its demonstrative pronoun.
void RegleCe(Analex& a, Mot* w)
{
    if (!w->AEtatBit4()) return;
    GardeSeules<MotEstPronomDemonstratif122>(a, w);
    if (Suivant<MotEstLexie926>(a, w, kSaute) != nullptr) Pondere<MotEstLexie926>(a, w, 30);
}

// F14. A verb beside a feminine reading of known lexeme 502: only that.
void Regle502(Analex& a, Mot* w)
{
    GardeSeules<MotEstLexie502Feminin>(a, w);
}

// F15. A verb beside known lexeme 119: by the verb after it and the
// pronoun before it.
void Regle119(Analex& a, Mot* w)
{
    if (Suivant<MotEstVerbeConjugue>(a, w, kSaute) != nullptr) Ecarte<MotEstVerbe>(a, w);
    if (Precedent<MotEstPronomIndefini133>(a, w, kSaute) != nullptr) {
        Pondere<MotEstPronomIndefini133>(a, w, 50);
        Ecarte<MotEstVerbe>(a, w);
    }
    if (Precedent<MotEstPronomPersonnel113>(a, w, kSaute) == nullptr) Pondere<MotEstVerbe>(a, w, 50);
}

// F16. Known lexeme 505 after an adverb of trait 1016 or a preposition.
void Regle505(Analex& a, Mot* w)
{
    const Mot* o = Precedent<MotEstPreposition6HorsSorte1a4>(a, w);
    if (Precedent<MotEstAdverbe35ATrait1016>(a, w) != nullptr ||
        (o != nullptr &&
         (Precedent<MotEstLexie277Ou234>(a, o) != nullptr || Precedent<MotATrait1009>(a, o) != nullptr)))
        Ecarte<MotEstLexie505>(a, w, kFort);
    else
        Pondere<MotEstLexie505>(a, w, 90);
}

// F17. Known lexeme 515 before a first name: no conjugated verb.
void Regle515(Analex& a, Mot* w)
{
    if (Suivant<MotEstPrenomOuATrait1206OuLexie515>(a, w, kSaute) == nullptr) return;
    Ecarte<MotEstVerbeConjugue>(a, w);
    Pondere<MotEstAdverbe35_21_36Ou37>(a, w, 50);
}

// F18. A number of value 5 before a preposition 5 and a number of value 7,
// after a masculine determiner.
void RegleNombre5(Analex& a, Mot* w)
{
    Mot* r = Suivant<MotEstPreposition5>(a, w, kSaute);
    if (r == nullptr) return;
    const bool suite =
        (w->DonneCategorie() == 69 && Suivant<MotEstNumeralCardinal69Valeur7>(a, r, kSaute) != nullptr) ||
        (w->DonneCategorie() == 71 && Suivant<MotEstNombre71Valeur7MarqueAccord1>(a, r, kSaute) != nullptr);
    if (!suite) return;
    const Mot* t = Precedent<MotEstGuillemetOuvrant>(a, w, kSaute);
    if (Precedent<MotEstDeterminant53Masculin>(a, w, kSaute) != nullptr ||
        (t != nullptr && Precedent<MotEstDeterminant53Masculin>(a, t, kSaute) != nullptr))
        Pondere<MotEstNumeralCardinalOuNombre71>(a, w, 75);
}

// The trigger of F19: known lexeme 525 with a preposition after it.
bool Lexie525AvantPreposition(Mot* m, void* argument)
{
    const Analex& a = *static_cast<const Analex*>(argument);
    return MotEstLexie525(m) && Suivant<MotEstPreposition6HorsSorte1a4>(a, m, kSaute) != nullptr;
}

// F19. Known lexeme 525 before a preposition, not at the start: only its
// interrogative determiner.
void Regle525(Analex& a, Mot* w)
{
    if (!EnDebut(w)) Ecarte<MotNEstPasDeterminantInterrogatif59>(a, w, kFort);
}

// F20. Known lexeme 531 of a replacement trait after a word of trait 1283.
void Regle531(Analex& a, Mot* w)
{
    if (Precedent<MotATrait1283>(a, w) != nullptr) Ecarte<MotEstLexie531AssocieATrait58Ou105a112>(a, w, kFort);
}

// F21. Known lexeme 529 beside a verb reading: only itself.
void Regle529(Analex& a, Mot* w)
{
    if (Autre<MotEstVerbe>(a, w) != nullptr) GardeSeules<MotEstLexie529OuNomSuiviLexie529>(a, w);
}

// F22. The simple past of known lexeme 541 without a subject before it.
void Regle541(Analex& a, Mot* w)
{
    if (Precedent<MotEstLexie202_79_200Ou212SansMarque4>(a, w, kSaute) == nullptr &&
        Precedent<MotEstLexie200Feminin>(a, w, kSaute) == nullptr &&
        Precedent<MotEstLexie242>(a, w, kSaute) == nullptr &&
        Precedent<MotEstPronomPersonnelOuCategorie108>(a, w, kSaute) == nullptr &&
        Precedent<MotEstPronomPersonnel108Simple>(a, w, kSaute) == nullptr)
        Pondere<MotEstLexie541PasseSimple3Singulier>(a, w, 50);
}

// F23. Known lexeme 134 by the determiner before it.
void Regle134(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant1072SingulierOuValeur32>(a, w, kSaute) == nullptr) {
        Ecarte<MotEstLexie134>(a, w);
    } else if (Precedent<MotEstLexie332OuDeterminant1072Valeur2Singulier>(a, w, kSaute) != nullptr) {
        Ecarte<EstVerbeAuxiliaireOuParticipe>(a, w);
        Pondere<MotEstAdjectif51>(a, w, 70);
    } else {
        Ecarte<MotNEstPasLexie134>(a, w);
    }
}

// F24. Known lexemes 560 and 561 at a clause start before a noun; 560
// after a masculine determiner.
void Regle560Ou561(Analex& a, Mot* w)
{
    if (MotEnDebutOuApresVirguleOuFrontiere(w)) {
        if (Suivant<MotEstNom45HorsLocution>(a, w, kSaute) != nullptr)
            Pondere<MotNEstPasPreposition4>(a, w, 50);
        else if (Suivant<MotEstNom45HorsTraits1223a1227EtLexie926>(a, w, kSaute) != nullptr)
            Pondere<MotNEstPasPreposition4>(a, w, 80);
    }
    if (w->EstLexie(lexie::coter) && MotPrecedeDeDeterminantMasculin(w)) Ecarte<MotEstLexie560>(a, w);
}

// F25. Known lexeme 563: its adjective lighter.
void Regle563(Analex& a, Mot* w)
{
    Pondere<MotEstAdjectif51>(a, w, Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) != nullptr ? 85 : 60);
}

// F26. Known lexemes 566 and 140: the noun lighter after «à» and a
// determiner; 140 lighter after known lexeme 166 in the plural.
void Regle566Ou140(Analex& a, Mot* w)
{
    const Mot* d = Precedent<MotEstDeterminantMarque0ATrait1066>(a, w, kSaute);
    const bool suite = Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) != nullptr ||
                       Suivant<MotEstPronom138_137OuDeterminantRelatif82>(a, w, kSaute) != nullptr;
    if ((suite && d != nullptr && Precedent<MotEstPreposition5>(a, d, kSaute) != nullptr) ||
        (Suivant<MotEstLexie1116>(a, w, kSaute) != nullptr && Precedent<MotEstPreposition5>(a, w, kSaute) != nullptr))
        Pondere<MotEstNom45>(a, w, 80);
    if ((w->DonneNombre() & 2) != 0 && Precedent<MotEstLexie166>(a, w, kSaute) != nullptr)
        Pondere<MotEstLexie140>(a, w, Suivant<MotEstPreposition6HorsSorte1a4>(a, w, kSaute) != nullptr ? 75 : 85);
}

// F27. Known lexeme 145: no plural noun.
void Regle145(Analex& a, Mot* w)
{
    Ecarte<MotEstNomPluriel>(a, w);
}

// F28. Known lexeme 578 before a noun; known lexeme 468 before it.
void Regle578(Analex& a, Mot* w)
{
    if (Suivant<MotEstNom45HorsLocution>(a, w, kSaute) != nullptr) {
        Pondere<MotEstLexie578>(a, w, 50);
    } else if (Mot* h = Suivant<MotEstNomPleinHorsLexie469Singulier>(a, w, kSaute)) {
        if (Autre<MotEstAdverbe35HorsTraits1223a1227>(a, h) == nullptr &&
            Autre<MotEstPreposition4HorsTraits1223a1227>(a, h) == nullptr)
            Pondere<MotEstLexie578>(a, w, 75);
    }
    if (Mot* x = Precedent<MotEstLexie468>(a, w, kSaute)) Pondere<MotNEstPasDeterminant54>(a, x, 85);
}

// F29. Known lexemes 583, 690 and 565 by the year or noun after them.
void Regle583_690Ou565(Analex& a, Mot* w)
{
    if (Suivant<MotEstAnnee100>(a, w) == nullptr) {
        const Mot* i = Suivant<MotEstNomASemantique1711>(a, w);
        if (i != nullptr && !MotEstLexie794Pluriel(i)) Ecarte<MotNEstPasLexie583_690Ni565>(a, w);
    } else if (w->EstLexie(565)) {
        Pondere<MotNEstPasLexie583_690Ni565>(a, w, 70);
    } else {
        Ecarte<MotNEstPasLexie583_690Ni565>(a, w);
    }
    if (w->EstLexie(583) && Suivant<MotEstPreposition6HorsSorte1a4>(a, w) != nullptr)
        Ecarte<MotNEstPasLexie583_690Ni565>(a, w);
}

// F30. Known lexeme 593 before an adjective of known lexeme 692.
void Regle593(Analex& a, Mot* w)
{
    Mot* i = Suivant<MotEstAdjectif51Lexie692FemininOuMasculinSingulier>(a, w, kSaute);
    if (i == nullptr) return;
    Ecarte<MotEstLexie593>(a, w, kFort);
    Ecarte<MotEstAdjectif51Lexie692FemininOuMasculinSingulier>(a, i, kFort);
}

// F31. Known lexeme 597 alone at the start or between commas; gone after
// an indefinite pronoun, known lexeme 1142 or before 166.
void Regle597(Analex& a, Mot* w)
{
    if (EnDebut(w) || (Precedent<MotEstVirgule>(a, w, kSaute) != nullptr &&
                       (Suivant<MotEstVirgule>(a, w, kSaute) != nullptr || w->EstEnFinDePhrase())))
        GardeSeules<MotEstLexie597>(a, w, kFort);
    else if (Precedent<MotEstPronomIndefini131>(a, w, kSaute) != nullptr ||
             Precedent<MotEstLexie1142>(a, w, kSaute) != nullptr ||
             Suivant<MotEstLexie166SuiviLexie277>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie597>(a, w);
}

// F32. Known lexemes 603 to 605 before known lexeme 518.
void Regle603a605(Analex& a, Mot* w)
{
    if (Suivant<MotEstLexie518>(a, w, kSaute) == nullptr) return;
    if (EnDebut(w))
        Ecarte<MotEstLexie603a605NomOuAdverbe>(a, w);
    else
        Pondere<MotEstLexie603a605NomOuAdverbe>(a, w, 50);
}

// F33. A plural of trait 1064 after a preposition 14.
void RegleTrait1064Pluriel(Analex& a, Mot* w)
{
    if (Precedent<MotEstPreposition14NonRare>(a, w) != nullptr) Pondere<MotATrait1064Pluriel>(a, w, 85);
}

// F34. The present participle of known lexeme 154 before a lone pronoun
// 109.
void Regle154(Analex& a, Mot* w)
{
    if (Suivant<MotEstPronomPersonnel109>(a, w) != nullptr &&
        Suivant<MotNEstPasPronom109NiFinAvantVirgule>(a, w) == nullptr)
        Ecarte<MotEstLexie154ParticipePresent>(a, w);
}

// F35. The masculine participle of known lexeme 613 of kind 1, singular,
// before known lexeme 162.
void Regle613(Analex& a, Mot* w)
{
    if (w->DonneNiveau() == 1 && w->DonneNombre() == 1 && Suivant<MotEstLexie162>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie613Participe208Masculin>(a, w);
}

// F36. A word of trait 1079 after a determiner 53.
void RegleTrait1079(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant53HorsLocution>(a, w) != nullptr) Ecarte<MotATrait1079>(a, w);
}

// F37. Known lexeme 618: lighter.
void Regle618(Analex& a, Mot* w)
{
    Pondere<MotEstLexie618>(a, w, 85);
}

// F38. The feminine of known lexeme 200 of mark 4 after a conjugated verb:
// both alone.
void Regle200(Analex& a, Mot* w)
{
    Mot* j = Precedent<MotEstVerbeConjugue>(a, w);
    if (j == nullptr) return;
    GardeSeules<MotEstVerbeConjugue>(a, j, kFort);
    GardeSeules<MotEstLexie200FemininMarque4>(a, w, kFort);
}

// Whether the pronoun 146 stands before a verb, directly or past a
// negation or a quote.
bool AvantVerbe(Analex& a, Mot* w)
{
    if (Precedent<MotPronomOuLexieApresImperatif>(a, w) != nullptr || Suivant<EstVerbeOuAuxiliaire>(a, w) != nullptr)
        return true;
    Mot* g = Suivant<MotEstAdverbeNegatif20>(a, w, kSaute);
    if (g == nullptr) g = Suivant<MotEstGuillemet176>(a, w, kSaute);
    return g != nullptr && Suivant<EstVerbeOuAuxiliaire>(a, g) != nullptr;
}

// F39, before a verb: a capitalised verb with a proper noun, or a present
// participle after known lexeme 166 at the start.
void Pronom146AvantVerbe(Analex& a, Mot* w)
{
    if (Mot* g = Suivant<MotEstVerbeMajusculeAvecNomPropre>(a, w, kSaute)) {
        GardeSeules<MotEstLexie166>(a, w);
        Ecarte<EstVerbeOuAuxiliaire>(a, g);
        return;
    }
    Mot* pa = Suivant<MotEstParticipePresentSeul>(a, w, kSaute);
    if (pa == nullptr) return;
    Mot* i = Precedent<MotEstLexie166>(a, w, kSaute);
    if (i == nullptr) {
        Mot* j = Precedent<MotEstPronomPersonnelOuCategorie108>(a, w, kSaute);
        Mot* k = Precedent<MotEstLexie166>(a, j, kSaute);
        if (j == nullptr || k == nullptr) {
            Pondere<MotEstPronomPersonnel146>(a, w, 40);
        } else if (EnDebut(k)) {
            GardeSeules<MotEstLexie166>(a, k);
            GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, j);
            GardeSeules<MotEstPronomPersonnel146>(a, w);
            GardeSeules<EstVerbeOuAuxiliaire>(a, pa, kFort);
        }
    } else if (EnDebut(i)) {
        GardeSeules<MotEstLexie166>(a, i);
        GardeSeules<MotEstPronomPersonnel146>(a, w);
        GardeSeules<EstVerbeOuAuxiliaire>(a, pa, kFort);
    }
}

// F39, before no verb: the pronoun goes, and the determiners and nouns
// after it are set by their form.
void Pronom146SansVerbe(Analex& a, Mot* w)
{
    Ecarte<MotEstPronomPersonnel146>(a, w);
    if (Mot* g = Suivant<MotEstDeterminant1066MasculinOuPluriel>(a, w, kSaute)) {
        Ecarte<MotEstDeterminant1066MasculinOuPluriel>(a, g, kFort);
        if (Mot* h = Suivant<MotNEstPasPronom150NiVerbe>(a, g, kSaute)) Ecarte<MotNEstPasPronom150NiVerbe>(a, h, kFort);
        return;
    }
    Mot* h = Suivant<MotEstDeterminant1066FemininOuMarque2>(a, w, kSaute);
    Mot* i = Suivant<MotEstNomOuAdjectifMasculinAvecLectureParticipePresent>(a, h, kSaute);
    if (i == nullptr) return;
    if (Suivant<MotEstDeterminant1066Marque2Bis>(a, w, kSaute) != nullptr) {
        Ecarte<MotEstNom45>(a, i);
        Pondere<MotEstAdjectif51>(a, i, 40);
    } else {
        GardeSeules<MotEstParticipePresentSeul>(a, i, kFort);
    }
}

// F39. A personal pronoun of category 146: flagged in the analyser, then
// kept or set aside by the verb after it.
void ReglePronom146(Analex& a, Mot* w)
{
    if (Analyseur* analyseur = DonneAnalyseurCourant())
        analyseur->MetsDrapeauLocal(static_cast<uint8_t>(analyseur->DonneDrapeauLocal() | kDrapeauPronom146));
    if (w->AEtatBit4()) {
        Pondere<MotEstLexie166>(a, w, 85);
    } else if (Precedent<MotEstAuxiliaire206Lexie185>(a, w, kSaute) != nullptr &&
               Suivant<MotEstParticipe205Trait2031>(a, w, kSaute) != nullptr) {
        GardeSeules<MotEstPronomPersonnel146>(a, w, kFort);
    } else if (AvantVerbe(a, w)) {
        Pronom146AvantVerbe(a, w);
    } else {
        Pronom146SansVerbe(a, w);
    }
}

// The triggers of the first chain's searches of its position, put together.
constexpr DeclencheursReunis kDeclencheursPremiereChaine = ReunisDeclencheurs<
    &MotEstFormeASansMarque2, &MotEstFormeAAccentSansMarque0, &MotEstFormeAAccentSorte1a4, &MotEstLexie102,
    &MotEstLexie446, &MotEstLexie449, &MotEstLexie468, &MotEstLexie476, &MotEstFormeBous, &MotEstFormeCApostrophe,
    &MotEstFormeCCedilleApostrophe, &MotEstLexie488, &MotEstFormeCe, &MotEstVerbeSorteAvecLectureLexie502Feminin,
    &MotEstVerbeAvecLectureLexie119, &MotEstLexie505, &MotEstLexie515, &MotEstNombreValeur5MarqueAccord1,
    &MotEstLexie531AssocieATrait58Ou105a112, &MotEstLexie529OuNomSuiviLexie529, &MotEstLexie541PasseSimple3Singulier,
    &MotEstLexie134, &MotEstLexie560Ou561, &MotEstLexie563, &MotEstLexie566Ou140, &MotEstLexie145, &MotEstLexie578,
    &MotEstLexie583_690Ou565, &MotEstLexie593, &MotEstLexie597, &MotEstLexie603_605Ou604Singulier,
    &MotATrait1064Pluriel, &MotEstLexie154ParticipePresent, &MotEstLexie613Participe208Masculin, &MotATrait1079,
    &MotEstLexie618, &MotEstLexie200FemininMarque4, &MotEstPronomPersonnel146>();

// The first chain: the rule of the first trigger found at the position.
void PremiereChaine(Analex& a, int32_t p)
{
    // A position none of the chain's triggers can pass: every search of the
    // chain that asks the summary finds nothing.
    const bool refusee = !PositionPeutPasserUnDe(a, p, kDeclencheursPremiereChaine);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeASansMarque2>(refusee, a, p, kSaute))
        return RegleA(a, w, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeAAccentSansMarque0>(refusee, a, p, kSaute))
        return RegleAAccent(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeAAccentSorte1a4>(refusee, a, p))
        return RegleAAccentSorte(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie102>(refusee, a, p, kSaute))
        return Regle102(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie446>(refusee, a, p, kSaute))
        return Regle446(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie449>(refusee, a, p, kSaute))
        return Regle449(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie468>(refusee, a, p, kSaute))
        return Regle468(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie476>(refusee, a, p, kSaute))
        return Regle476(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeBous>(refusee, a, p, kSaute))
        return RegleBous(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeCApostrophe>(refusee, a, p, kSaute))
        return RegleCApostrophe(a, w, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeCCedilleApostrophe>(refusee, a, p, kSaute))
        return RegleCCedilleApostrophe(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie488>(refusee, a, p, kSaute))
        return Regle488(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstFormeCe>(refusee, a, p, kSaute))
        return RegleCe(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstVerbeSorteAvecLectureLexie502Feminin>(refusee, a, p))
        return Regle502(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstVerbeAvecLectureLexie119>(refusee, a, p))
        return Regle119(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie505>(refusee, a, p, kSaute))
        return Regle505(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie515>(refusee, a, p, kSaute))
        return Regle515(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstNombreValeur5MarqueAccord1>(refusee, a, p, kSaute))
        return RegleNombre5(a, w);
    if (Mot* w = a.ChercheMotCommencantA(p, &Lexie525AvantPreposition, &a, kSaute)) return Regle525(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie531AssocieATrait58Ou105a112>(refusee, a, p,
                                                                                                        kSaute))
        return Regle531(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie529OuNomSuiviLexie529>(refusee, a, p, kSaute))
        return Regle529(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie541PasseSimple3Singulier>(refusee, a, p, kSaute))
        return Regle541(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie134>(refusee, a, p, kSaute))
        return Regle134(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie560Ou561>(refusee, a, p, kSaute))
        return Regle560Ou561(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie563>(refusee, a, p, kSaute))
        return Regle563(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie566Ou140>(refusee, a, p, kSaute))
        return Regle566Ou140(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie145>(refusee, a, p, kSaute))
        return Regle145(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie578>(refusee, a, p, kSaute))
        return Regle578(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie583_690Ou565>(refusee, a, p, kSaute))
        return Regle583_690Ou565(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie593>(refusee, a, p, kSaute))
        return Regle593(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie597>(refusee, a, p, kSaute))
        return Regle597(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie603_605Ou604Singulier>(refusee, a, p, kSaute))
        return Regle603a605(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotATrait1064Pluriel>(refusee, a, p, kSaute))
        return RegleTrait1064Pluriel(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie154ParticipePresent>(refusee, a, p, kSaute))
        return Regle154(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie613Participe208Masculin>(refusee, a, p))
        return Regle613(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotATrait1079>(refusee, a, p, kSaute))
        return RegleTrait1079(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie618>(refusee, a, p)) return Regle618(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstLexie200FemininMarque4>(refusee, a, p, kSaute))
        return Regle200(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursPremiereChaine, &MotEstPronomPersonnel146>(refusee, a, p, kSaute))
        return ReglePronom146(a, w);
}

}  // namespace

void SelectionneLecturesCaEtElision(Analex& analex, int32_t position)
{
    PreambuleTrait110(analex, position);
    PreambuleRegions(analex, position);
    PremiereChaine(analex, position);
    // The second chain runs whatever the first one did.
    SelectionneSecondeChaineLexies(analex, position);
}
