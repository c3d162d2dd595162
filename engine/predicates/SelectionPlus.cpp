#include <cstdint>

#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/CategoriesEtFormes.h"
#include "engine/predicates/mots/DerivesEtRelations.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/LecturesDistinctes.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the analyser and of the word under their names here:
// Mot::AugmentePoids is Mot::DivisePoidsPourcent; Analex::FixePoidsLectures
// is Analex::MetsPoidsInclusSi; Mot::ChercheLectureEnglobanteSimple is
// Analex::ChercheMotEnglobantSi; Mot::EstEnDebutDePhrase is
// Mot::SuitDebutOuMarque; Mot::CommenceLaPhrase is Mot::EstEnTeteDePhrase;
// Mot::FinitSegment is Mot::EstEnFinDePhrase; Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule; Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; Mot::LexieVerbeAMarque is
// Mot::EstVerbeLexieA.

using namespace selection;

namespace {

// The longest backward walk of the rule of the adverbs after a number.
constexpr int kPasArriereAdverbe = 5;
// The pronouns looked at before «être».
constexpr int kPronomsAvantEtre = 3;

// The reading right before (after) the word, any reading, no skipping.
const Mot* Avant(const Analex& a, const Mot* w)
{
    return Precedent<ToujoursVraiMot>(a, w);
}
const Mot* Apres(const Analex& a, const Mot* w)
{
    return Suivant<ToujoursVraiMot>(a, w);
}

// Whether the reading before (after) the word passes the test.
template <bool (*T)(const Mot*)>
bool AvantPasse(const Analex& a, const Mot* w)
{
    const Mot* v = Avant(a, w);
    return v != nullptr && T(v);
}
template <bool (*T)(const Mot*)>
bool ApresPasse(const Analex& a, const Mot* w)
{
    const Mot* v = Apres(a, w);
    return v != nullptr && T(v);
}

// The first retained reading starting where the word ends that passes the
// test with `reference` as its reference, readings of kind 1 to 5 left out.
template <bool (*R)(const Mot*, const Mot*)>
Mot* SuivantRelatif(const Analex& a, const Mot* w, Mot* reference)
{
    return a.ChercheMotSuivantRelatif(w, reference, &RappelRelatif<R>, nullptr, kSaute);
}

// The weight v given to every retained reading of the word's token, ending
// no later, that passes the test.
template <bool (*T)(const Mot*)>
void FixePoids(const Analex& a, Mot* w, uint8_t poids)
{
    a.MetsPoidsInclusSi(w, &Rappel<T>, nullptr, poids);
}

// 1. A verb after a determiner: the determiner loses weight before a
// conjugated form after a feminine singular of known lexeme 332, or goes
// before a verb of trait 1247; «la» starting the sentence before an
// infinitive keeps only its pronoun readings.
void VerbeApresDeterminant(Analex& a, int32_t position)
{
    Mot* v = Trouve<MotEstVerbeSansAutreLectureDistincte>(a, position);
    if (v == nullptr) return;
    Mot* d = Precedent<MotEstDeterminant>(a, v, kSaute);
    if (d == nullptr) return;
    if (MotEstVerbeConjugue(v) && MotEstLexie332SingulierFeminin(d))
        Pondere<MotEstDeterminant>(a, d, 75);
    else if (v->ATrait(1247))
        Ecarte<MotEstDeterminant>(a, d);
    if (MotEstInfinitif(v) && EstEcritComme(d, "la") && EnDebut(d))
        GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, d);
}

// 2. «avoir» before an infinitive of a marked lexeme: the infinitive alone
// at its token loses weight, the marked infinitive reading gains some.
void AvoirAvantInfinitif(Analex& a, int32_t position)
{
    Mot* avoir = Trouve<MotEstVerbeLexie110SansFormeA>(a, position);
    if (avoir == nullptr) return;
    Mot* b = Suivant<MotEstVerbeInfinitifLexieMarqueeSansAutreLecture>(a, avoir);
    if (b == nullptr) return;
    Pondere<ToujoursVraiMot>(a, b, 10);
    Releve(Suivant<MotSorteVerbeInfinitifLexieMarquee>(a, avoir), 75);
}

// 3. «être» alone at its token before an agreeing participle: the
// participle readings go, unless one of the (up to three) pronouns before
// «être» is known lexeme 321.
void EtreAvantParticipe(Analex& a, int32_t position)
{
    Mot* etre = Trouve<MotEstVerbeLexie185>(a, position);
    if (etre == nullptr || !MotSansAutreLectureAuMemeJeton(etre)) return;
    Mot* c = Suivant<MotEstParticipe205Accordable>(a, etre, kSaute);
    if (c == nullptr) return;
    const Mot* pronom = etre;
    for (int i = 0; i < kPronomsAvantEtre; ++i) {
        pronom = Precedent<MotEstPronomPersonnelOuCategorie108>(a, pronom, kSaute);
        if (pronom == nullptr) break;
        if (pronom->EstLexie(lexie::se)) return;
    }
    Ecarte<MotEstParticipe205Accordable>(a, c);
}

// 4. An adjective of trait 1003 with no noun, adjective or conjunction
// after it goes strongly (known lexeme 686 only when no determiner follows).
void AdjectifTrait1003SansSuite(Analex& a, int32_t position)
{
    Mot* b = Trouve<MotEstAdjectifTrait1003HorsLexie1112>(a, position, kSaute);
    if (b == nullptr || Suivant<MotEstNomAdjectifOuConjonction>(a, b, kSaute) != nullptr) return;
    if (b->EstLexie(686) && Suivant<MotEstDeterminant>(a, b, kSaute) != nullptr) return;
    Ecarte<MotEstAdjectifTrait1003HorsLexie1112>(a, b, kFort);
}

// 5. A noun that also reads as an adjective: without an agreeing noun
// after it (or for known lexeme 690 before a noun of semantic trait 1711)
// its noun readings lose weight.
void NomOuAdjectif(Analex& a, int32_t position)
{
    Mot* c = Trouve<MotEstNom45HorsTraits1223a1227EtLexie926>(a, position, kSaute);
    if (c == nullptr) return;
    Mot* d = Autre<MotEstAdjectifTrait1005Ou1000HorsSorte>(a, c);
    if (d == nullptr) return;
    if (SuivantRelatif<AutreLectureNomAccordeSansAutreLecture>(a, c, d) != nullptr &&
        !(c->EstLexie(690) && Suivant<MotEstNomASemantique1711>(a, c) != nullptr))
        return;
    Pondere<MotEstNom45>(a, c, SuivantRelatif<AutreLectureNomAccordeSansAdjectif>(a, c, d) != nullptr ? 85 : 50);
}

// 6. A rare noun after the chain of a determiner gets its frequency weight
// back where an adjective or a determiner reading of it does not fit.
void NomRareApresDeterminant(Analex& a, int32_t position)
{
    Mot* d = Trouve<MotEstNomRareSansLectureNomPlein>(a, position, kSaute);
    if (d == nullptr) return;
    if (Autre<MotEstNomPropreOuNomMajusculeOuApresOrdinal>(a, d, kSaute) != nullptr ||
        Autre<MotEstAdverbe35_21_36Ou37>(a, d, kSaute) != nullptr || !AvantPasse<MotPrecedentDeChaineDeterminant>(a, d))
        return;
    if (Autre<MotEstAdjectifATrait1005_1000_997_1003>(a, d, kSaute) != nullptr &&
        Suivant<MotEstNomOuFraction>(a, d) == nullptr &&
        (SuivantRelatif<MotEstNomAccordeAvec>(a, d, d) == nullptr ||
         SuivantRelatif<MotAdjectifOuParticipeAccordeAvec>(a, d, d) == nullptr))
        RetablitPoidsFrequence(d);
    if (Autre<MotEstDeterminant>(a, d, kSaute) != nullptr && !d->EstLexie(208) &&
        a.ChercheMotEnglobantSi(d, &Rappel<MotEstPreposition14>, nullptr, kSaute) == nullptr &&
        Suivant<MotEstNom45>(a, d) == nullptr)
        RetablitPoidsFrequence(d);
}

// 7. A rare noun of trait 1226 that also reads as a frequent adjective,
// after a determiner agreeing with it: its frequency weight back.
void NomTrait1226ApresDeterminant(Analex& a, int32_t position)
{
    Mot* e = Trouve<MotEstNomTrait1226SansLectureNomPlein>(a, position, kSaute);
    if (e == nullptr || Autre<MotEstAdjectifFrequentSansTraits1005a997>(a, e, kSaute) == nullptr) return;
    const Mot* f = Avant(a, e);
    if (f == nullptr || !MotEstDeterminantOuChaine(f)) return;
    if ((f->DonneNombre() & e->DonneNombre()) != 0 && (f->DonneGenre() & e->DonneGenre()) != 0)
        RetablitPoidsFrequence(e);
}

// 8. The infinitive of a marked lexeme of trait 1426 after known lexeme
// 284: the noun readings of kind 1 to 4 of its token go.
void InfinitifApresLexie284(Analex& a, int32_t position)
{
    Mot* f = Trouve<MotEstVerbeInfinitifAvecAutreLectureDistincte>(a, position, kSaute);
    if (f == nullptr || MotATrait1223Ou1224Ou1227OuPoidsFaible(f) || !f->ATrait(1426)) return;
    if (Trouve<MotEstNomSorte1a4>(a, position) == nullptr || !f->EstVerbeLexieA()) return;
    if (!AvantPasse<MotEstLexie284>(a, f) || ApresPasse<MotEstPreposition6HorsSorte1a4>(a, f)) return;
    Ecarte<MotEstNomSorte1a4>(a, f);
}

// 9. After a word of trait 1370 at a boundary and a determiner, a
// conjugated form that also reads as a noun of trait 1112, before a comma
// or at the end: its conjugated readings go when it is capitalised, else
// lose weight.
void FormeConjugueeApresTrait1370(Analex& a, int32_t position)
{
    Mot* g = Trouve<MotATrait1370>(a, position, kSaute);
    if (g == nullptr || !AvantPasse<MotEstFrontiereLarge>(a, g)) return;
    Mot* d = Suivant<MotEstDeterminant1066>(a, g, kSaute);
    if (d == nullptr) return;
    Mot* h = Suivant<MotEstFormeConjugueeAvecLectureNomTrait1112>(a, d, kSaute);
    if (h == nullptr) return;
    if (Suivant<MotEstVirgule>(a, h, kSaute) == nullptr && !h->EstEnFinDePhrase()) return;
    if (h->FormeCommenceParMajuscule())
        Ecarte<MotEstFormeConjugueeAvecLectureNomTrait1112>(a, h);
    else
        Pondere<MotEstFormeConjugueeAvecLectureNomTrait1112>(a, h, 50);
}

// 10. The third-person singular present of known lexeme 646 that also
// reads as a preposition: kept alone before known lexeme 145; set aside
// after a noun of trait 2553 (that noun's other readings lose weight);
// lighter before a number.
void Lexie646Present(Analex& a, int32_t position)
{
    Mot* h = Trouve<MotEstLexie646PresentIndicatif3Singulier>(a, position, kSaute);
    if (h == nullptr || !h->ExisteAutreLectureDeCategorie(4)) return;
    const bool nombre = Suivant<MotEstNombreNonUnOuDeterminantPlurielSuiviNombre>(a, h, kSaute) != nullptr;
    Mot* l = Precedent<ToujoursVraiMot>(a, h);
    if (Suivant<MotEstLexie145>(a, h, kSaute) != nullptr) {
        GardeSeules<MotEstLexie646>(a, h);
    } else if (l != nullptr && MotEstNomATrait2553(l)) {
        const bool faible = nombre || Suivant<MotEstDeterminantPlurielATrait1066_1072_1068>(a, h, kSaute) != nullptr;
        Ecarte<MotEstLexie646PresentIndicatif3Singulier>(a, h, !faible);
        Pondere<MotNEstPasNomTrait2553>(a, l, 80);
    } else if (nombre) {
        Pondere<MotEstLexie646>(a, h, 50);
    }
}

// 11. An adverb spanning a preposition and a frequent plural adjective
// before a plural noun loses weight.
void AdverbeEntrePrepositionEtNom(Analex& a, int32_t position)
{
    Mot* ab = Trouve<MotEstAdverbe35>(a, position);
    const Mot* l = Trouve<MotEstPreposition6HorsSorte1a4>(a, position, kSaute);
    if (ab == nullptr || l == nullptr) return;
    const Mot* m = Suivant<ToujoursVraiMot>(a, l, kSaute);
    if (m == nullptr || !MotEstAdjectifFrequentPluriel(m) || m->DonneFin() != ab->DonneFin()) return;
    if (Suivant<MotEstNomPleinPluriel>(a, m, kSaute) != nullptr) Pondere<MotEstAdverbe35>(a, ab, 50);
}

// 12. An adjective of trait 1422 or a noun of trait 1103, neither rare nor
// light, loses weight.
void AdjectifTrait1422(Analex& a, int32_t position)
{
    Mot* ac = Trouve<MotTrait1422AdjectifOuNomTrait1103>(a, position, kSaute);
    if (ac == nullptr || MotATrait1223Ou1224Ou1227OuPoidsFaible(ac) || ac->ATrait(1226)) return;
    Pondere<MotTrait1422AdjectifOuNomTrait1103>(a, ac, 80);
}

// 13. A frequent abbreviation of semantic trait 1703 after a number loses
// its proper-noun readings; its other readings lose weight.
void AbreviationApresNombre(Analex& a, int32_t position)
{
    Mot* ad = Trouve<MotEstNomAbreviationSemantique1703Frequent>(a, position, kSaute);
    if (ad == nullptr || Precedent<MotEstNombre71>(a, ad, kSaute) == nullptr) return;
    Ecarte<MotEstNomPropre68>(a, ad);
    Pondere<MotNEstPasNomAbreviationSemantique1703Frequent>(a, ad, 70);
}

// 14. A noun of semantic trait 1703 right after a number loses its verb
// readings.
void NomMesureApresNombre(Analex& a, int32_t position)
{
    Mot* ae = Trouve<MotEstNomASemantique1703>(a, position, kSaute);
    if (ae == nullptr || Autre<MotEstVerbe>(a, ae) == nullptr || !AvantPasse<MotEstNombre71>(a, ae)) return;
    Ecarte<MotEstVerbe>(a, ae);
}

// 15. After a participle of trait 2672 that also reads as a noun, the
// participle of a marked lexeme of kind 1 to 4 loses weight.
void ParticipeApresParticipe2672(Analex& a, int32_t position)
{
    const Mot* x = Trouve<MotEstVerbeParticipe2672AvecNom>(a, position, kSaute);
    if (x == nullptr) return;
    Mot* l = Suivant<MotEstParticipe208DeLexieMarqueeSorte1a4>(a, x);
    if (l != nullptr) Pondere<MotEstParticipe208DeLexieMarqueeSorte1a4>(a, l, 75);
}

// 16. Relative pronouns starting the sentence go strongly (known lexeme
// 145 only when no reading of category 126 or 170 follows).
void RelatifEnDebut(Analex& a, int32_t position)
{
    if (Mot* m = Trouve<MotEstPronomRelatifEnDebut>(a, position, kSaute)) {
        Ecarte<MotEstPronomRelatifEnDebut>(a, m, kFort);
        return;
    }
    Mot* m = Trouve<MotEstPronomRelatif145EnDebut>(a, position, kSaute);
    if (m != nullptr && Suivant<MotEst126Ou170>(a, m, kSaute) == nullptr)
        Ecarte<MotEstPronomRelatif145EnDebut>(a, m, kFort);
}

// 17. The words after an exclamative or interrogative determiner (or a
// determiner of category 58 or 59, or one of the pronouns, before a
// preposition) are marked.
void MarqueApresExclamatif(Analex& a, int32_t position)
{
    if (const Mot* x = Trouve<MotEstDeterminantExclamatif61OuInterrogatif62>(a, position, kSaute)) {
        MarqueMotsSuivants(x);
    } else {
        const Mot* o = Trouve<MotEstDeterminant58Ou59>(a, position, kSaute);
        if (o != nullptr && Suivant<MotEstPreposition6HorsSorte1a4>(a, o, kSaute) != nullptr) MarqueMotsSuivants(o);
    }
    const Mot* ah = Trouve<MotEstPronom127_141_139_137_114Ou118>(a, position, kSaute);
    if (ah != nullptr && Suivant<MotEstPreposition6HorsSorte1a4>(a, ah, kSaute) != nullptr) MarqueMotsSuivants(ah);
}

// 18. A noun of semantic trait 1711 loses its proper-noun readings; else
// the other readings of a noun of category 76 after a number lose weight;
// else a conjunction of trait 1100 inside a clause, or a frequent
// conjunction that also reads as an adverb before a subordinating
// conjunction, loses weight.
void NomsEtConjonctions(Analex& a, int32_t position)
{
    if (Mot* ai = Trouve<MotEstNomSemantique1711AvecLectureNomPropre>(a, position, kSaute)) {
        Ecarte<MotEstNomPropre68>(a, ai);
        return;
    }
    if (Mot* o = Trouve<MotEstNom76>(a, position, kSaute)) {
        // (MotEstNombreNonUnOuNombre71 accepts every reading of
        // MotEstNombre71.)
        if (Precedent<MotEstNombreNonUnOuNombre71>(a, o, kSaute) != nullptr ||
            Precedent<MotEstPreposition6ApresTrait1421Et1419>(a, o, kSaute) != nullptr)
            Pondere<MotNEstPasNom76>(a, o, 85);
        return;
    }
    if (Mot* r = Trouve<MotEstConjonction17Trait1100>(a, position, kSaute)) {
        if (!EnDebut(r) && Precedent<MotEstFrontiereLarge>(a, r, kSaute) == nullptr &&
            Precedent<MotEstVirgule>(a, r, kSaute) == nullptr)
            Pondere<MotEstConjonction17Trait1100>(a, r, 50);
        return;
    }
    Mot* t = Trouve<MotEstConjonction17FrequentAvecLectureAdverbe>(a, position, kSaute);
    if (t == nullptr || Suivant<MotEstConjonctionDeSubordination170>(a, t, kSaute) == nullptr) return;
    if (EnDebut(t) || Precedent<MotEstFrontiereLarge>(a, t, kSaute) != nullptr ||
        Precedent<MotEstVirgule>(a, t, kSaute) != nullptr) {
        if (Autre<MotEstLexie468>(a, t) != nullptr && Precedent<MotEstLexie326>(a, t, kSaute) != nullptr) {
            Pondere<MotEstAdverbe35HorsLexie468>(a, t, 90);
        } else {
            if (Autre<MotEstAdjectif51>(a, t) != nullptr) Pondere<MotEstAdjectif51>(a, t, 85);
            Pondere<MotEstAdverbe35>(a, t, 85);
        }
    } else {
        Pondere<MotEstAdverbe35HorsLexie468>(a, t, 90);
    }
}

// 19. A word of trait 1251 before known lexeme 813 and the word it asks
// for keeps only its trait-1251 readings, strongly.
template <bool (*Declencheur)(const Mot*), bool (*Second)(const Mot*)>
void Trait1251AvantLexie813(Analex& a, int32_t position)
{
    Mot* x = Trouve<Declencheur>(a, position, kSaute);
    if (x == nullptr) return;
    const Mot* y = Suivant<MotEstLexie813>(a, x, kSaute);
    if (y != nullptr && Suivant<Second>(a, y, kSaute) != nullptr) Ecarte<MotNAPasTrait1251>(a, x, kFort);
}

void MotsTrait1251(Analex& a, int32_t position)
{
    Trait1251AvantLexie813<MotTrait1251Preposition12Ou13, Mot5OuGuillemetSuiviDe5>(a, position);
    Trait1251AvantLexie813<MotTrait1251Preposition14Ou15, MotEstPreposition6OuGuillemetAvantPreposition6>(a, position);
    Trait1251AvantLexie813<MotEstConjonction17Trait1251, Mot170OuGuillemetSuiviDe170>(a, position);
    Trait1251AvantLexie813<MotEstConjonction16Trait1251, Mot143OuGuillemetSuiviDe143>(a, position);
}

// 20. An adverb of trait 1019 after a number (or a numeral, a number
// sign, an identifier), or after a word of semantic trait 1674 after a
// number, or within five readings of a word of trait 1182 or 1120, keeps
// only its adverb readings.
void AdverbeApresNombre(Analex& a, int32_t position)
{
    Mot* o = Trouve<MotEstAdverbe35Trait1019>(a, position, kSaute);
    if (o == nullptr) return;
    if (Precedent<MotEstNombre71>(a, o, kSaute) != nullptr ||
        Precedent<MotEstNombreAutreQueUn>(a, o, kSaute) != nullptr ||
        Precedent<MotEstNombre70>(a, o, kSaute) != nullptr ||
        Precedent<MotEstNumeralOrdinal73Ou75Ou74>(a, o, kSaute) != nullptr ||
        Precedent<MotTrait2116ApresNombre71>(a, o, kSaute) != nullptr ||
        Precedent<MotEstNumero89>(a, o, kSaute) != nullptr ||
        Precedent<MotEstIdentificateur84>(a, o, kSaute) != nullptr) {
        GardeSeules<MotEstAdverbe35>(a, o);
        return;
    }
    const Mot* r = Precedent<MotPeutAvoirSemantique1674>(a, o, kSaute);
    if (r != nullptr && Precedent<MotEstNombre71>(a, r, kSaute) != nullptr) {
        GardeSeules<MotEstAdverbe35>(a, o);
        return;
    }
    const Mot* e = o;
    for (int pas = 0; pas < kPasArriereAdverbe && e != nullptr; ++pas) {
        if (MotATrait1182Ou1120(e)) {
            GardeSeules<MotEstAdverbe35>(a, o);
            return;
        }
        e = Avant(a, e);
    }
}

// 21. An interjection that also reads otherwise: its other readings lose
// weight where the interjection does not fit (at the start, after a comma,
// a conjunction or a marked pronoun), the interjection gains some where it
// does (before a sign of trait 1232, the word its traits ask for, after a
// verb of trait 1277).
void Interjection(Analex& a, int32_t position)
{
    Mot* r = Trouve<MotEstInterjectionFrequenteAvecLecture>(a, position, kSaute);
    if (r == nullptr) return;
    const auto abaisse = [&a, r] { Pondere<MotNEstPasInterjection>(a, r, 50); };
    const auto favorise = [&a, r](uint32_t p) { Pondere<MotEstInterjection1>(a, r, p); };
    const bool apresVirgule = Precedent<MotEstVirgule>(a, r, kSaute) != nullptr;
    const bool apresPronom = Precedent<MotEstPronomPersonnelMarque4>(a, r, kSaute) != nullptr;
    const bool apres166 = Precedent<MotEstLexie166>(a, r, kSaute) != nullptr;
    if (Suivant<MotEstSigneDePonctuationATrait1232>(a, r, kSaute) != nullptr) {
        if (EnDebut(r) || apresVirgule || Precedent<MotEstConjonctionDeCoordination157>(a, r, kSaute) != nullptr ||
            (apres166 && r->ATrait(1094)) || apresPronom)
            abaisse();
        else if (!r->ATrait(1096) || AvantPasse<MotEstDeterminant>(a, r) ||
                 AvantPasse<MotEstAdjectif51HorsTraits1223a1227>(a, r))
            favorise(50);
        return;
    }
    const bool demande = (r->ATrait(2539) && Suivant<MotEstPreposition5>(a, r, kSaute) != nullptr) ||
                         ((r->ATrait(2536) || r->ATrait(2537) || r->ATrait(2532)) &&
                          Suivant<MotEstPreposition6HorsSorte1a4>(a, r, kSaute) != nullptr) ||
                         (r->ATrait(2481) && Suivant<MotEstConjonctionDeSubordination170>(a, r, kSaute) != nullptr) ||
                         (r->ATrait(2565) && Suivant<MotEstLexie284>(a, r, kSaute) != nullptr) ||
                         (r->ATrait(1094) && apres166);
    if (demande) {
        if (apresVirgule)
            favorise(85);
        else if (EnDebut(r) || apresPronom || Precedent<MotEstLexie696>(a, r, kSaute) != nullptr ||
                 Precedent<MotEstVerbeTrait1277Bis>(a, r, kSaute) != nullptr)
            abaisse();
        else
            favorise(50);
        return;
    }
    if (EnDebut(r)) {
        if (Suivant<MotEstPrenomLexie515OuDeterminantAvecAdjectif>(a, r, kSaute) != nullptr)
            abaisse();
        else
            favorise(90);
        return;
    }
    const Mot* avant = Precedent<ToujoursVraiMot>(a, r, kSaute);
    const Mot* m = Precedent<MotEstLexie696>(a, r, kSaute);
    if (Precedent<MotEstVerbeTrait1277>(a, r) != nullptr ||
        (avant != nullptr && Precedent<MotEstVerbeTrait1277>(a, avant) != nullptr) ||
        (m != nullptr && Precedent<MotEstNombreNonUnOuNombre71>(a, m, kSaute) != nullptr)) {
        const Mot* t = Precedent<MotEstPronomPersonnelMarque4>(a, r, kSaute);
        if (t == nullptr || Precedent<MotEstVerbeTrait1277>(a, t) == nullptr) favorise(90);
        return;
    }
    if (MotATrait1223a1227OuPoidsSous110(r) || r->ATrait(149) ||
        (Precedent<MotEstSigneTypographique176a197>(a, r, kSaute) == nullptr &&
         Precedent<MotEstConjonctionDeCoordination>(a, r, kSaute) == nullptr && !MotEstFrontiereStricte(r)))
        favorise(50);
}

// 22. Enumerators: at the very start of the sentence they compete with a
// proper noun of trait 1212, a presentative or a typographic symbol;
// elsewhere their enumerator and presentative readings go.
void Enumerateur(Analex& a, int32_t position)
{
    Mot* t = Trouve<MotEstEnumerateur85>(a, position, kSaute);
    if (t == nullptr) return;
    if (!t->EstEnTeteDePhrase()) {
        Ecarte<MotEstEnumerateurOuPresentatif48>(a, t);
        return;
    }
    if (Autre<MotEstNomPropreATrait1212>(a, t) != nullptr) {
        const Mot* apres = Suivant<ToujoursVraiMot>(a, t, kSaute);
        if (MotATrait1177Et337a345(t) && apres != nullptr && (MotEstNomPropre68(apres) || MotVerifieMajuscule(apres)))
            Pondere<MotEstEnumerateur85>(a, t, 85);
        else if (Suivant<MotEstNomPropreSansAutreLectureOuTrait1212>(a, t) != nullptr)
            Ecarte<MotEstEnumerateur85>(a, t);
        else
            Ecarte<MotEstNomPropreATrait1212>(a, t, Autre<MotEstPresentatif48>(a, t) == nullptr);
    } else if (Autre<MotEstPresentatif49>(a, t) != nullptr) {
        Ecarte<MotEstEnumerateur85>(a, t);
    }
    if (Autre<MotEstSymboleTypographique197>(a, t) != nullptr) Ecarte<MotEstSymboleTypographique197>(a, t);
}

// 23. Presentatives: lighter inside the sentence when they read otherwise
// too; a presentative of category 48 at the very start keeps only its
// presentative readings.
void Presentatif(Analex& a, int32_t position)
{
    Mot* u = Trouve<MotEstPresentatif49>(a, position, kSaute);
    if (u == nullptr) u = Trouve<MotEstPresentatif48>(a, position, kSaute);
    if (u == nullptr) return;
    if (!u->EstEnTeteDePhrase() && MotAAutreLectureDistincte(u)) Pondere<MotEstPresentatif49>(a, u, 50);
    if (u->EstEnTeteDePhrase() && u->DonneCategorie() == 48) GardeSeules<MotEstPresentatif48>(a, u);
}

// 24. An ordinal that also reads as a proper noun loses its proper-noun
// and identifier readings.
void OrdinalNomPropre(Analex& a, int32_t position)
{
    Mot* an = Trouve<MotEstOrdinal75Ou74AvecLectureNomPropre>(a, position, kSaute);
    if (an != nullptr) Ecarte<MotEstNomPropreOuIdentificateur>(a, an);
}

// 25. Years: after a noun of semantic trait 1711 (or known lexeme 410 or
// 407), after a comma after one, or after a year and a conjunction, the
// year and number readings share the weight; elsewhere the year readings
// go.
void Annee(Analex& a, int32_t position)
{
    Mot* v = Trouve<MotEstAnnee100>(a, position, kSaute);
    if (v == nullptr) return;
    if (const Mot* w = Precedent<MotEstNomSemantique1711OuLexie410Ou407>(a, v)) {
        if (MotEstLexie794Pluriel(w))
            Pondere<MotEstAnnee100>(a, v, 70);
        else
            Pondere<MotEstNombre71>(a, v, 70);
        return;
    }
    if (Precedent<MotEstVirguleApresNomSemantique1711>(a, v) != nullptr) {
        Pondere<MotEstAnnee100>(a, v, 70);
        return;
    }
    const Mot* i = Precedent<MotEstConjonction157Ou164>(a, v);
    if (i != nullptr && Precedent<MotEstAnnee100>(a, i) != nullptr)
        Pondere<MotEstNombre71>(a, v, 70);
    else
        Ecarte<MotEstAnnee100>(a, v);
}

// 26. Known lexeme 732 or 1135 after a number or a noun of semantic trait
// 1717: those keep only that reading (and the noun before an adjective
// too); else known lexeme 225, or 337 elided, with no pronoun, verb or
// prefix before a verb after it, goes.
void Lexie732Ou1135(Analex& a, int32_t position)
{
    if (const Mot* w = Trouve<MotEstLexie732Ou1135>(a, position, kSaute)) {
        Mot* x = Precedent<MotEstNombreOuNomSemantique1717>(a, w);
        if (x == nullptr) return;
        GardeSeules<MotEstNombreOuNomSemantique1717>(a, x);
        if (x->DonneCategorie() != 51) return;
        if (Mot* y = Precedent<MotEstNomASemantique1717>(a, x)) GardeSeules<MotEstNomASemantique1717>(a, y);
        return;
    }
    Mot* i = Trouve<MotEstLexie225OuLexie337Marque2>(a, position, kSaute);
    if (i != nullptr && Suivant<MotEstPronomVerbeOuPrefixeSuiviVerbe>(a, i) == nullptr)
        Ecarte<MotEstLexie225OuLexie337Marque2>(a, i);
}

// 27. A word that may have semantic trait 1674 (a unit): its readings of
// trait 1228 written otherwise go inside an identifier, an enumerator or a
// long number, before a conjunction or «puis», and for «j» before no
// conjugated verb; after a number it keeps only its unit readings.
void Unite1674(Analex& a, int32_t position)
{
    Mot* i = Trouve<MotPeutAvoirSemantique1674>(a, position, kSaute);
    if (i == nullptr || i->ADrapeauAnalyse1()) return;
    if (a.ChercheMotEnglobantSi(i, &Rappel<MotEstIdentificateur84>, nullptr, kSaute) != nullptr ||
        a.ChercheMotEnglobantSi(i, &Rappel<MotEstEnumerateur85>, nullptr, kSaute) != nullptr ||
        a.ChercheMotEnglobantSi(i, &Rappel<MotEstNombre70LongueurSuperieure1>, nullptr, kSaute) != nullptr)
        Ecarte<MotTrait1228Marque2FormeDifferente>(a, i);
    if (Suivant<MotEstConjonctionDeCoordination>(a, i) != nullptr || Suivant<MotEstLexie285FormePuis>(a, i) != nullptr)
        Ecarte<MotTrait1228Marque2FormeDifferente>(a, i);
    const bool apresAdverbe = Precedent<MotEstAdverbe35Trait1019>(a, i, kSaute) != nullptr;
    if (Precedent<MotEstNombre71>(a, i, kSaute) != nullptr || Precedent<MotEstNombre70>(a, i, kSaute) != nullptr ||
        Precedent<MotTrait2116ApresNombre71>(a, i, kSaute) != nullptr ||
        Precedent<MotEstNumero89>(a, i, kSaute) != nullptr ||
        Precedent<MotEstIdentificateur84>(a, i, kSaute) != nullptr || apresAdverbe) {
        // Bit 3 of the marks byte is the capital-initial bit of the state.
        if (i->AMajusculeInitiale())
            GardeSeules<MotPeutAvoirSemantique1674>(a, i);
        else if (!i->EstLexie(lexie::aNom) && apresAdverbe)
            GardeSeules<MotPeutAvoirSemantique1674>(a, i, kFort);
    }
    if ((EstEcritComme(i, "j") || EstEcritComme(i, "J")) && Suivant<MotEstVerbeConjugue>(a, i) == nullptr)
        Ecarte<MotTrait1228Marque2FormeDifferente>(a, i);
}

// 28. A word of trait 2122 that also reads as known lexeme 226 loses that
// reading, strongly away from a masculine determiner, a preposition or a
// subordinating conjunction.
void Trait2122(Analex& a, int32_t position)
{
    Mot* j = Trouve<MotTrait2122SorteAvecLectureLexie226>(a, position, kSaute);
    if (j == nullptr) return;
    const bool entoure = Precedent<MotEstDeterminant53Masculin>(a, j, kSaute) != nullptr ||
                         Precedent<MotEstPreposition5>(a, j, kSaute) != nullptr ||
                         Precedent<MotEstPreposition6HorsSorte1a4>(a, j, kSaute) != nullptr ||
                         Suivant<MotEstConjonctionDeSubordination170>(a, j, kSaute) != nullptr;
    Ecarte<MotTrait2122SorteAvecLectureLexie226>(a, j, !entoure);
}

// 29. Known lexeme 819 goes when no word after it holds neighbour lists.
void Lexie819(Analex& a, int32_t position)
{
    Mot* ao = Trouve<MotEstLexie819>(a, position, kSaute);
    if (ao != nullptr && Suivant<MotALexieListesCooc>(a, ao) == nullptr) Ecarte<MotEstLexie819>(a, ao);
}

// 30. «plus» and «moins»: known lexeme 233 or 340 goes unless an
// imperative (or a pronoun after one) stands before it, or, elided, a
// pronoun of category 146 or 150 follows it; else the comparative readings
// of the written «plus» or «moins» go or lose weight by what surrounds it.
void PlusEtMoins(Analex& a, int32_t position)
{
    if (Mot* k = Trouve<MotEstLexie233Ou340>(a, position, kSaute)) {
        if (MotAMarque2(k) && Suivant<MotEstPronomPersonnel146Ou150>(a, k, kSaute) == nullptr)
            Ecarte<MotEstLexie233Ou340>(a, k);
        else if (Precedent<MotEstImperatifOuPronomSuiviImperatif>(a, k) == nullptr)
            Ecarte<MotEstLexie233Ou340>(a, k);
        return;
    }
    Mot* l = Trouve<MotEstFormePlusOuMoins>(a, position, kSaute);
    if (l == nullptr) return;
    Pondere<MotEstLexie954>(a, l, 85);
    if (Precedent<MotEstDeterminant1066MasculinSingulier>(a, l, kSaute) == nullptr ||
        Suivant<MotEstPreposition6HorsSorte1a4>(a, l, kSaute) == nullptr)
        Ecarte<MotEstAdverbeComparatif101>(a, l);
    if (Precedent<MotATrait1064SingulierMasculin>(a, l, kSaute) != nullptr) {
        if (l->EstEnFinDePhrase() || Suivant<MotEstPrepositionHorsLocution>(a, l, kSaute) != nullptr)
            FixePoids<MotEstNom45>(a, l, 128);
    } else {
        Pondere<MotEstLexie960>(a, l, 50);
    }
    if (EnDebut(l) || !MotEstOuSuitAuxiliaireProche(l)) Ecarte<MotEstParticipePasse205OuAuxiliaire207>(a, l);
    if (const Mot* m = Suivant<MotEstPreposition6HorsSorte1a4>(a, l, kSaute)) {
        if (Suivant<MotEstNumeralCardinalOuNombre71>(a, m, kSaute) != nullptr ||
            Suivant<MotATrait1064Singulier>(a, m, kSaute) != nullptr ||
            Suivant<MotEstDeterminant1066>(a, m, kSaute) != nullptr ||
            Suivant<MotEstLexie832Ou825>(a, m, kSaute) != nullptr)
            Pondere<MotEstPlusMoinsOuComparatif101>(a, l, 25);
        else if (EstEcritComme(l, "moins"))
            Pondere<MotNEstPasDeterminant55Trait1033NiMoins>(a, l, 85);
        else if (EstEcritComme(l, "plus") && Suivant<MotEstNom45>(a, m, kSaute) != nullptr)
            Pondere<MotNEstNiPlusNiLexie278>(a, l, 85);
        return;
    }
    if (Suivant<ToujoursVraiMot>(a, l, kSaute) == nullptr) {
        Ecarte<MotEstPlusMoinsOuComparatif101>(a, l);
    } else if (Suivant<MotFermeSegment>(a, l, kSaute) != nullptr ||
               Suivant<MotEstConjonctionDeSubordination170>(a, l, kSaute) != nullptr) {
        Ecarte<MotEstPlusMoinsOuComparatif101>(a, l);
    } else if (Suivant<MotEstVirgule>(a, l, kSaute) != nullptr ||
               Suivant<MotEstAdverbe35AdjectifOuParticipe208>(a, l, kSaute) != nullptr) {
        Pondere<MotEstPlusMoinsOuComparatif101>(a, l, 50);
    }
}

// 31. A determiner of category 55 or 57: lighter with no preposition
// after it and no comma; set aside strongly after another determiner.
void Determinant55Ou57(Analex& a, int32_t position)
{
    Mot* l = Trouve<MotEstDeterminant55Ou57>(a, position, kSaute);
    if (l == nullptr) return;
    if (a.ChercheMotApres(l->DonneFin(), &Rappel<MotEstPreposition6HorsSorte1a4>, nullptr, false, 0) == nullptr &&
        Suivant<MotEstVirgule>(a, l, kSaute) == nullptr)
        Pondere<MotEstDeterminant55>(a, l, 75);
    if ((Precedent<MotEstDeterminant1066>(a, l, kSaute) != nullptr ||
         Precedent<MotEstDeterminant53HorsLocution>(a, l, kSaute) != nullptr) &&
        Autre<ToujoursVraiMot>(a, l) != nullptr)
        Ecarte<MotEstDeterminant55>(a, l, kFort);
}

// 32. Of the words of traits 1344, known lexeme 146, the words of trait
// 18, known lexemes 249 and 365, the adverbs of trait 1057 and the
// exclamative adverbs, the first found is settled by its neighbours.
void MotsDeDegre(Analex& a, int32_t position)
{
    if (Mot* m = Trouve<MotATrait1344>(a, position, kSaute)) {
        if ((m->ATrait(1342) && Precedent<MotATrait1114OuSemantique1664Ou1828>(a, m, kSaute) == nullptr) ||
            (m->ATrait(1343) && Precedent<MotEstNomASemantique1703>(a, m, kSaute) == nullptr))
            Pondere<MotEstAdverbe35>(a, m, 75);
        return;
    }
    if (const Mot* n = Trouve<MotEstLexie146>(a, position, kSaute)) {
        if (Mot* avant = Precedent<MotATrait1345>(a, n, kSaute)) Ecarte<MotNAPasTrait1345>(a, avant, kFort);
        return;
    }
    if (Mot* o = Trouve<MotTrait18GenreTroisSingulier>(a, position, kSaute)) {
        Mot* p = Trouve<MotEstNom45>(a, position, kSaute);
        if (p != nullptr && Precedent<MotATrait1064SingulierMasculin>(a, p, kSaute) != nullptr)
            RetablitPoidsFrequence(p);
        const Mot* q = Suivant<MotEstGuillemet176>(a, o, kSaute);
        if (Suivant<MotNEstNiTrait1229NiIdentificateur>(a, o, kSaute) != nullptr &&
            (q == nullptr || Suivant<MotNEstNiTrait1229NiIdentificateur>(a, q, kSaute) != nullptr)) {
            o->ImposeGenre(1);
            o->ImposeGenreOctet(1);
        }
        return;
    }
    if (Mot* q = Trouve<MotEstLexie249Ou365>(a, position, kSaute)) {
        if (Precedent<MotEstImperatifOuPronomSuiviImperatif>(a, q) == nullptr &&
            Suivant<MotEstPronomVerbeOuPrefixeSuiviVerbe>(a, q) == nullptr)
            Ecarte<MotEstLexie249Ou365>(a, q);
        return;
    }
    if (const Mot* p = Trouve<MotEstAdverbe35Trait1057>(a, position, kSaute)) {
        if (Mot* r = Precedent<MotEstLexie108_468_277Ou326>(a, p, kSaute))
            GardeSeules<MotEstLexie108_468_277Ou326>(a, r);
        else if (Mot* avant = Precedent<MotEstAdverbeFrequentTrait375>(a, p, kSaute))
            Pondere<MotNEstPasAdverbeFrequentTrait375>(a, avant, 50);
        return;
    }
    if (Trouve<MotEstAdverbeExclamatif19>(a, position, kSaute) == nullptr) return;
    if (Mot* r = Trouve<MotEstPronomInterrogatif116>(a, position, kSaute)) Pondere<MotEstAdverbeExclamatif19>(a, r, 75);
    if (Mot* s = Trouve<MotEstLexie498>(a, position, kSaute)) Pondere<MotEstAdverbeExclamatif19>(a, s, 85);
}

// 33. A prefix of semantic trait 1641 before an adjective or a noun of
// that trait keeps only its prefix readings.
void Prefixe1641(Analex& a, int32_t position)
{
    Mot* ap = Trouve<MotEstPrefixeSemantique1641>(a, position);
    if (ap != nullptr && Suivant<MotEstAdjectifOuNomSemantique1641>(a, ap) != nullptr)
        GardeSeules<MotEstPrefixeSemantique1641>(a, ap);
}

// 34. A noun of semantic trait 1717 written in lower case after a number
// other than one (or a preposition after traits 1421 and 1419): its common
// readings are preferred, known lexeme 1074 loses weight and its other
// reading gets its frequency weight back.
void Nom1717ApresNombre(Analex& a, int32_t position)
{
    const Mot* aq = Trouve<MotEstNomASemantique1717>(a, position);
    if (aq == nullptr || aq->FormeCouranteCommenceParMajuscule()) return;
    if (Precedent<MotEstNombreAutreQueUn>(a, aq) == nullptr &&
        Precedent<MotEstPreposition6ApresTrait1421Et1419>(a, aq) == nullptr)
        return;
    if (Mot* n = Trouve<MotFrequentAvecLectureAdjectifOuNom1641>(a, position))
        GardeSeules<MotEstNomASemantique1717HorsTraits1223a1227>(a, n);
    Mot* o = Trouve<MotEstNomRare1223a1227Hors1226>(a, position);
    if (o == nullptr) o = Trouve<MotEstLexie1074>(a, position);
    if (o == nullptr) o = Trouve<MotAutreLectureLexie1074Semantique1717>(a, position);
    if (o == nullptr) return;
    Pondere<MotEstLexie1074>(a, o, 85);
    RetablitPoidsFrequence(Trouve<MotAutreLectureLexie1074Semantique1717>(a, position));
}

// 35. A word that a prefix reading ends with: an elided third-person
// singular present indicative keeps only its verb readings; known lexemes
// 1081 and 335 before the word their traits ask for keep only their
// preposition readings; before a word of mark 4 the word keeps only its
// hyphenated or its prefix readings, strongly.
void MotAvecPrefixe(Analex& a, int32_t position)
{
    Mot* n = Trouve<MotALecturePrefixeMemeFin>(a, position, kSaute);
    if (n == nullptr) return;
    if (EstVerbeOuAuxiliaire(n) && n->DonneModes() == 1 && n->DonnePersonnes() == 4 && n->DonneNombre() == 1 &&
        n->AEtatBit2())
        GardeSeules<EstVerbeOuAuxiliaire>(a, n);
    const Mot* o = Suivant<MotEstAdjectifNomVerbeOuAdverbeHorsSorte>(a, n);
    if (o == nullptr) return;
    if ((n->EstLexie(1081) && (o->ATrait(229) || o->ATrait(252) || o->ATrait(178))) ||
        (n->EstLexie(lexie::surPreposition) && (o->ATrait(209) || o->ATrait(231) || o->ATrait(180)))) {
        GardeSeules<MotEstPreposition4_5_6_8>(a, n);
    } else if (MotAMarque4(o)) {
        if (AutreRelative<AutreLectureFinitApres>(a, n, kSaute) != nullptr)
            GardeSeules<MotLexieContientTiret>(a, n, kFort);
        else
            GardeSeules<MotEstPrefixe2>(a, n, kFort);
    }
}

// 36. A frequent common word that also reads as a proper noun: its proper
// noun readings lose much weight where the word may take a capital; a
// capitalised one loses some on its common readings, more after a first
// name or an interjection, or alone.
void MotPleinOuNomPropre(Analex& a, int32_t position)
{
    Mot* o = Trouve<MotEstPleinFrequentAvecLectureNomPropre>(a, position, kSaute);
    if (o == nullptr) return;
    if (o->CommenceParMinusculeEnTete()) {
        Pondere<MotEstNomPropre68>(a, o, 35);
        return;
    }
    if (!o->FormeCommenceParMajuscule()) return;
    Pondere<MotEstNomAdjectifVerbeCapitalisableHorsNom1641>(a, o, 85);
    const bool seul = Avant(a, o) == nullptr && Apres(a, o) == nullptr;
    if (Precedent<MotEstPrenomOuATrait1206OuLexie515>(a, o) == nullptr &&
        Precedent<MotEstInterjection1>(a, o) == nullptr && !seul)
        return;
    const bool lexie246 = o->EstLexie(246) || Autre<MotEstLexie246>(a, o) != nullptr;
    if (lexie246 && AvantPasse<MotEstLexie941Ou230>(a, o)) return;
    Pondere<MotEstNomAdjectifVerbeOuParticipeNonCapitalisable>(a, o, 85);
}

// 37. A lower-case noun that also reads as a proper noun of another
// gender: a determiner or an adjective of semantic trait 1547 of the
// noun's gender lowers the proper noun (or sets it aside strongly after a
// determiner of one reading) and gives the noun its frequency weight back.
void NomOuNomPropreDeGenreDifferent(Analex& a, int32_t position)
{
    Mot* p = Trouve<MotEstNomAvecLectureNomPropreDeGenreDifferent>(a, position, kSaute);
    if (p == nullptr || !p->FormeCommenceParMinuscule()) return;
    const uint16_t genre = p->DonneGenre();
    if (const Mot* q = Precedent<MotEstDeterminant>(a, p);
        q != nullptr && q->DonneGenre() != 3 && q->DonneGenre() == genre) {
        if (MotSansAutreLectureDistincte(q))
            Ecarte<MotEstNomPropreAvecLectureNomSansSorte>(a, p, kFort);
        else
            Pondere<MotEstNomPropreAvecLectureNomSansSorte>(a, p, 50);
        RetablitPoidsFrequence(p);
    }
    if (const Mot* r = Suivant<MotEstAdjectifASemantique1547>(a, p);
        r != nullptr && r->DonneGenre() != 3 && r->DonneGenre() == genre) {
        Pondere<MotEstNomPropreAvecLectureNomSansSorte>(a, p, 40);
        RetablitPoidsFrequence(p);
    }
}

// 38. A proper noun of traits 2137 to 2144 that also reads as a noun: the
// determiner before it (its gender, number and capital) decides between
// the proper noun readings of traits 2138, 2141 or 2139 and the noun.
void NomPropreSelonDeterminant(Analex& a, int32_t position)
{
    Mot* q = Trouve<MotEstNomPropreDeCategorieNomEtTraits2137a2144>(a, position, kSaute);
    if (q == nullptr) return;
    const Mot* r = Precedent<MotEstDeterminant1066>(a, q);
    if (r == nullptr) {
        Ecarte<MotEstNomPropreTrait2138_2141Ou2139>(a, q);
        return;
    }
    if (r->DonneGenre() == 2 && !q->ATrait(2141) && !q->ATrait(2142)) Ecarte<MotEstNomPropreTrait2138_2141Ou2139>(a, q);
    const bool nombreRefuse =
        (r->DonneNombre() == 1 && (q->ATrait(2139) || q->ATrait(2137))) ||
        (r->DonneNombre() == 2 && (q->ATrait(2138) || q->ATrait(2140) || q->ATrait(2141) || q->ATrait(2142)));
    if (nombreRefuse && q->DonneCasse() == 1) Ecarte<MotEstNomPropreTrait2138_2141Ou2139>(a, q);
    const bool majuscule = r->AMajusculeSignificative(false);
    if (Autre<MotAMajusculeDeNomCommunBis>(a, q) != nullptr) {
        if (majuscule)
            Ecarte<MotEstNom45>(a, q, kFort);
        else if (!r->AEtatBit0()) {
            if (Autre<MotEstNom45Trait1208>(a, q) != nullptr)
                Ecarte<MotEstNomPropreTrait2138_2141Ou2139>(a, q, kFort);
            else
                Pondere<MotEstNom45>(a, q, 75);
        }
    } else if (majuscule || r->AEtatBit0()) {
        Pondere<MotEstNomPropreTrait2138_2141Ou2139>(a, q, 75);
    } else {
        Ecarte<MotEstNomPropreTrait2138_2141Ou2139>(a, q, kFort);
    }
}

// 39. A proper noun after a company name or before an isolated proper noun,
// with no other proper-noun reading: its proper noun readings get the full
// weight and its other readings lose half.
void NomPropreApresRaisonSociale(Analex& a, int32_t position)
{
    Mot* r = Trouve<MotEstNomPropreNonRare>(a, position, kSaute);
    if (r == nullptr || !MotPrecedeDeRaisonSocialeOuSuiviDeNomPropre(r)) return;
    if (Autre<MotATrait1177Et337a345>(a, r) != nullptr || Autre<MotEstNomPropre68>(a, r) != nullptr) return;
    FixePoids<MotEstNomPropre68>(a, r, 128);
    Pondere<MotNEstPasNomPropre68>(a, r, 50);
}

// 40. A preposition of category 43 that also reads as a participle: much
// lighter after an auxiliary, a little at the edges of a clause, else
// lighter.
void Preposition43(Analex& a, int32_t position)
{
    Mot* s = Trouve<MotEstPreposition43AvecLectureParticipe>(a, position, kSaute);
    if (s == nullptr) return;
    uint32_t p = 75;
    if (Precedent<MotEstAuxiliaire206>(a, s) != nullptr)
        p = 25;
    else if (EnDebut(s) || Precedent<MotEstVirgule>(a, s, kSaute) != nullptr ||
             Suivant<ToujoursVraiMot>(a, s, kSaute) == nullptr || Suivant<MotEstVirgule>(a, s, kSaute) != nullptr ||
             Suivant<MotFermeSegment>(a, s, kSaute) != nullptr)
        p = 90;
    Pondere<MotEstPreposition43>(a, s, p);
}

// 41. A present participle of value 3 without trait 1428 goes unless
// known lexeme 166 stands right before it.
void ParticipePresentV3(Analex& a, int32_t position)
{
    Mot* as = Trouve<MotEstParticipePresentV3SansLectureTrait1428>(a, position, kSaute);
    if (as != nullptr && Precedent<MotEstLexie166>(a, as) == nullptr) Ecarte<MotEstVerbeParticipePresentValeur3>(a, as);
}

// 42. A reading of kind 2 that also reads as an adjective goes when no
// noun stands before it (or a masculine singular one does) and no pronoun
// of category 146.
void Sorte2AvecAdjectif(Analex& a, int32_t position)
{
    Mot* u = Trouve<MotSorteJeton2AvecLectureAdjectif>(a, position);
    if (u == nullptr) return;
    if ((Precedent<MotEstNom45HorsTraits1223a1227EtLexie926>(a, u, kSaute) == nullptr ||
         Precedent<MotEstNomPleinSorteMasculinSingulier>(a, u, kSaute) != nullptr) &&
        Precedent<MotEstPronomPersonnel146>(a, u, kSaute) == nullptr)
        Ecarte<MotSorteJetonEgale2>(a, u);
}

// 43. An adjective of semantic trait 1547 after known lexeme 166 that also
// reads as a noun: its rare noun reading of that trait gets the full weight
// and its adjective readings go.
void AdjectifSemantique1547ApresLexie166(Analex& a, int32_t position)
{
    Mot* v = Trouve<MotEstAdjectifASemantique1547>(a, position, kSaute);
    if (v == nullptr || Precedent<MotEstLexie166>(a, v, kSaute) == nullptr || Autre<MotEstNom45>(a, v) == nullptr)
        return;
    if (Mot* nom = Autre<MotEstNomSemantique1547Rare>(a, v)) nom->MetsPoids(128);
    Ecarte<MotEstAdjectif51>(a, v);
}

}  // namespace

void SelectionneLecturesPlus(Analex& analex, int32_t position)
{
    VerbeApresDeterminant(analex, position);
    AvoirAvantInfinitif(analex, position);
    EtreAvantParticipe(analex, position);
    AdjectifTrait1003SansSuite(analex, position);
    NomOuAdjectif(analex, position);
    NomRareApresDeterminant(analex, position);
    NomTrait1226ApresDeterminant(analex, position);
    InfinitifApresLexie284(analex, position);
    FormeConjugueeApresTrait1370(analex, position);
    Lexie646Present(analex, position);
    AdverbeEntrePrepositionEtNom(analex, position);
    AdjectifTrait1422(analex, position);
    AbreviationApresNombre(analex, position);
    NomMesureApresNombre(analex, position);
    ParticipeApresParticipe2672(analex, position);
    RelatifEnDebut(analex, position);
    MarqueApresExclamatif(analex, position);
    NomsEtConjonctions(analex, position);
    MotsTrait1251(analex, position);
    AdverbeApresNombre(analex, position);
    Interjection(analex, position);
    Enumerateur(analex, position);
    Presentatif(analex, position);
    OrdinalNomPropre(analex, position);
    Annee(analex, position);
    Lexie732Ou1135(analex, position);
    Unite1674(analex, position);
    Trait2122(analex, position);
    Lexie819(analex, position);
    PlusEtMoins(analex, position);
    Determinant55Ou57(analex, position);
    MotsDeDegre(analex, position);
    Prefixe1641(analex, position);
    Nom1717ApresNombre(analex, position);
    MotAvecPrefixe(analex, position);
    MotPleinOuNomPropre(analex, position);
    NomOuNomPropreDeGenreDifferent(analex, position);
    NomPropreSelonDeterminant(analex, position);
    NomPropreApresRaisonSociale(analex, position);
    Preposition43(analex, position);
    ParticipePresentV3(analex, position);
    Sorte2AvecAdjectif(analex, position);
    AdjectifSemantique1547ApresLexie166(analex, position);
}
