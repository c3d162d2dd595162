#include "engine/predicates/SecondeChaineLexies.h"

#include <cstdint>

#include "engine/predicates/ApercuLectures.h"
#include "engine/predicates/EtapesSelection.h"
#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/SelectionQuandQuant.h"
#include "engine/predicates/TrouveDansChaine.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the analyser and of the word under their names here:
// Analex::ElimineLecture is Analex::EcarteLecture; Mot::FinitSegment is
// Mot::EstEnFinDePhrase; Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule; Mot::PeutPrendreMajuscule is Mot::CommenceParMinusculeEnTete;
// Mot::AMajusculeDeNomCommun is Mot::AMajusculeSignificative;
// Mot::DonneSorteCasse is Mot::DonneCasse; Mot::MetsDrapeau is
// Mot::MetsIndicateurs; Mot::ATrait337_338_339_345 is
// Mot::ATrait337A339Ou345; Mot::AMarque2 and AMarque4 are Mot::AEtatBit2
// and AEtatBit4; the reading kind is Mot::DonneNiveau.

using namespace selection;

namespace {

bool FinitSegment(const Mot* w)
{
    return w->EstEnFinDePhrase();
}

bool Majuscule(const Mot* w)
{
    return w->FormeCommenceParMajuscule();
}

bool Sorte1a4(const Mot* w)
{
    return w->DonneNiveau() >= 1 && w->DonneNiveau() <= 4;
}

// S1. Known lexeme 175 before a preposition of category 6 followed by known
// lexeme 128 goes.
void Regle175(Analex& a, Mot* w)
{
    if (Suivant<MotEstPreposition6SuiviLexie128>(a, w, kSaute) != nullptr) Ecarte<MotEstLexie175>(a, w);
}

// S2. Known lexeme 642 with a word after it, no pronoun 113 before it and no
// adverb, preposition or segment end after it: its conjugated readings
// lose a little weight.
void Regle642(Analex& a, Mot* w)
{
    if (Precedent<MotEstPronomPersonnel113>(a, w, kSaute) == nullptr &&
        Suivant<ToujoursVraiMot>(a, w, kSaute) != nullptr &&
        Suivant<MotEstAdverbe35OuPreposition4_14_12>(a, w, kSaute) == nullptr &&
        Suivant<MotFermeSegment>(a, w, kSaute) == nullptr)
        Pondere<MotEstVerbeConjugue>(a, w, 90);
}

// The readings of known lexeme 659 after a proper noun (or a capitalised
// noun, or an ordinal).
void Lexie659ApresNomPropre(Analex& a, Mot* e, Mot* f, Mot* g)
{
    Ecarte<MotEstLexie658>(a, f);
    if (Mot* l = Suivant<MotEstVirgule>(a, f, kSaute)) {
        Mot* m = Suivant<MotEstNumeralOrdinal73Ou75Ou74>(a, l, kSaute);
        if (Suivant<MotEstNomATrait1185>(a, l, kSaute) != nullptr ||
            (m != nullptr && Suivant<MotEstNomATrait1185>(a, m, kSaute) != nullptr) ||
            Suivant<MotEstSymboleTypographique193>(a, l, kSaute) != nullptr)
            GardeSeules<MotEstLexie659>(a, f, kFort);
        else if (Majuscule(e))
            Pondere<MotEstLexie185VerbePersonne4SingulierPresent>(a, f, 85);
        return;
    }
    if (Suivant<ToujoursVraiMot>(a, f, kSaute) == nullptr || Suivant<MotFermeSegment>(a, f, kSaute) != nullptr) {
        Pondere<MotEstLexie185VerbePersonne4SingulierPresent>(a, f, Majuscule(f) ? 50 : 85);
        return;
    }
    const Mot* m = Precedent<MotEstNomATrait1183Ou1184>(a, g, kSaute);
    if (m == nullptr) {
        if (Majuscule(f))
            Pondere<MotEstLexie185VerbePersonne4SingulierPresent>(a, f, 85);
        else
            Pondere<MotEstLexie659>(a, f, 60);
    } else if (Precedent<MotEstVirgule>(a, m, kSaute) != nullptr) {
        Pondere<MotEstLexie185VerbePersonne4SingulierPresent>(a, f, 50);
    } else if (m->ATrait337A339Ou345()) {
        Pondere<MotEstLexie185VerbePersonne4SingulierPresent>(a, f, Majuscule(f) ? 50 : 85);
    }
}

// S3. Known lexemes 659 and 658: the form "estelle" goes; the readings by
// what follows them and by the proper noun, number or preposition before.
void Regle659Ou658(Analex& a, Mot* e, int32_t position)
{
    if (Mot* x = Autre<MotEstFormeEstelle>(a, e)) a.EcarteLecture(x, 2);
    if (Suivant<MotAMarque4>(a, e, kSaute) != nullptr) Ecarte<MotEstLexie659Ou658>(a, e);
    if (e->CommenceParMinusculeEnTete() &&
        Suivant<MotEstParticipePasse205OuAuxiliaire207HorsTraits1223a1227>(a, e, kSaute) != nullptr)
        Ecarte<MotEstLexie659Ou658>(a, e);
    if (Mot* f = Trouve<MotEstLexie659>(a, position, kSaute)) {
        if (Mot* g = Precedent<MotEstNomPropreOuNomMajusculeOuApresOrdinal>(a, f, kSaute)) {
            Lexie659ApresNomPropre(a, e, f, g);
        } else if (Precedent<MotEstNom45Trait1105>(a, f, kSaute) == nullptr) {
            const Mot* n = Precedent<MotEstNombre71>(a, f, kSaute);
            if (!Majuscule(f) || n == nullptr ||
                (Precedent<MotEstDeterminant1066Feminin>(a, n, kSaute) == nullptr &&
                 Precedent<MotATrait1183Et1125>(a, n, kSaute) == nullptr))
                Pondere<MotEstLexie659>(a, f, 25);
        }
    }
    Mot* g = Trouve<MotEstLexie658>(a, position, kSaute);
    if (g == nullptr) return;
    if (Precedent<MotEstPreposition6Marque2>(a, g, kSaute) != nullptr) {
        GardeSeules<MotEstLexie658>(a, g);
    } else if (Precedent<MotEstDeterminant1066Marque2Bis>(a, g, kSaute) == nullptr) {
        Pondere<MotEstLexie658>(a, g, EnDebut(g) ? 75 : 25);
    } else {
        Ecarte<MotEstLexie659>(a, g);
        if (Majuscule(g)) Pondere<MotEstLexie185VerbePersonne4SingulierPresent>(a, g, 85);
    }
}

// S4. "et" or "&" before "co": both go.
void RegleEtCo(Analex& a, Mot* w)
{
    Mot* f = Suivant<MotEstFormeCo>(a, w, kSaute);
    if (f == nullptr) return;
    Ecarte<MotEstConjonction157EtOuEsperluette>(a, w);
    Ecarte<MotEstFormeCo>(a, f);
}

// S5. "été": a noun after a determiner, a participle after «avoir» (through
// an adverb or not).
void RegleEte(Analex& a, Mot* w)
{
    if (Mot* g = Precedent<MotEstDeterminantHorsLocutionOuSansConcurrent>(a, w, kSaute)) {
        Ecarte<MotEstParticipePasse205OuAuxiliaire207>(a, w);
        Ecarte<MotEstPronomPersonnelOuCategorie108>(a, g);
    } else if (Mot* h = Precedent<MotEstVerbeOuParticipeLexie110>(a, w)) {
        GardeSeules<MotEstParticipePasse205OuAuxiliaire207>(a, w);
        GardeSeules<EstVerbeAuxiliaireOuParticipe>(a, h);
    } else if (Mot* l = Precedent<MotEstAdverbe35_21_36Ou37>(a, w, kSaute)) {
        Mot* m = Precedent<MotEstVerbeOuParticipeLexie110>(a, l);
        if (m == nullptr) return;
        GardeSeules<MotEstParticipePasse205OuAuxiliaire207>(a, w);
        GardeSeules<MotEstAdverbe35_21_36Ou37>(a, l, kFort);
        GardeSeules<EstVerbeAuxiliaireOuParticipe>(a, m);
    }
}

// S6. Known lexeme 664 goes unless an elided determiner after a
// preposition of category 5 stands before it.
void Regle664(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant1066Marque2ApresPreposition5>(a, w, kSaute) == nullptr) Ecarte<MotEstLexie664>(a, w);
}

// S7. Known lexeme 667 at the sentence start or before a typographic sign
// loses weight.
void Regle667(Analex& a, Mot* w)
{
    if (EnDebut(w)) Pondere<MotEstLexie667>(a, w, 25);
    if (Suivant<MotEstSigneTypographique176a197>(a, w, kSaute) != nullptr) Pondere<MotEstLexie667>(a, w, 75);
}

// S8. Known lexeme 668 before a colon or known lexeme 370 loses weight.
void Regle668(Analex& a, Mot* w)
{
    if (Suivant<MotEstDeuxPoints185OuLexie370>(a, w, kSaute) != nullptr) Pondere<MotEstLexie668>(a, w, 35);
}

// S9. Known lexeme 676 goes unless it is a third-person singular present
// indicative after a subject pronoun that known lexeme 524 precedes.
void Regle676(Analex& a, Mot* w)
{
    if (w->DonnePersonnes() == 4 && w->DonneModes() == 1 && w->DonneTemps() == 1 && w->DonneNombre() == 1) {
        const Mot* m = Precedent<MotEstPronomPersonnel108OuSujetIl113>(a, w, kSaute);
        if (m == nullptr) m = Precedent<MotEstPronomPersonnel149>(a, w, kSaute);
        if (m != nullptr && Precedent<MotEstLexie524>(a, m, kSaute) != nullptr) return;
    }
    Ecarte<MotEstLexie676>(a, w);
}

// S10. The infinitive of known lexeme 189: lighter after a masculine
// determiner that a preposition of category 5 precedes, else its noun
// readings go.
void Regle189Infinitif(Analex& a, Mot* w)
{
    const Mot* m = Precedent<MotEstDeterminant1066MasculinSingulierMarque0>(a, w, kSaute);
    if (m != nullptr && Precedent<MotEstPreposition5>(a, m, kSaute) != nullptr)
        Pondere<MotEstLexie189Infinitif>(a, w, 40);
    else
        Ecarte<MotEstNom45>(a, w);
}

// S11. Known lexeme 190 with known lexeme 923 or 268 after it (through an
// adverb), or after known lexeme 166 that starts the sentence or a comma
// precedes.
void Regle190(Analex& a, Mot* w)
{
    Mot* o = Precedent<MotEstLexie166>(a, w, kSaute);
    if (o == nullptr) {
        Mot* g = Suivant<MotEstLexie923Ou268>(a, w, kSaute);
        if (g == nullptr) {
            Mot* adverbe = Suivant<MotEstAdverbe35>(a, w, kSaute);
            if (adverbe == nullptr) adverbe = Suivant<MotEstAdverbeComparatif36>(a, w, kSaute);
            g = Suivant<MotEstLexie923Ou268>(a, adverbe, kSaute);
        }
        if (g == nullptr) return;
        GardeSeules<MotEstLexie268>(a, g);
        GardeSeules<MotEstVerbeConjugue>(a, w);
        return;
    }
    if (!EnDebut(o) && Precedent<MotEstVirgule>(a, o, kSaute) == nullptr) return;
    const bool fort = Suivant<MotEstVirgule>(a, w, kSaute) == nullptr;
    Ecarte<MotEstLexie190>(a, w, fort);
    Ecarte<MotEstLexie166>(a, o, fort);
    if (Mot* g = Suivant<MotEstLexie923Ou268>(a, w, kSaute)) Ecarte<MotEstVerbeConjugue>(a, g, kFort);
}

// S12. The singular simple past of known lexeme 189 between a preposition
// of category 5 and a subject pronoun loses weight.
void Regle189PasseSimple(Analex& a, Mot* w)
{
    if (Suivant<MotEstPronomPersonnelLexie321OuTrait1443>(a, w, kSaute) != nullptr &&
        Precedent<MotEstPreposition5>(a, w, kSaute) != nullptr)
        Pondere<MotEstLexie189PasseSimpleSingulier>(a, w, 50);
}

// Whether a subject that makes known lexeme 191 a verb of its own stands
// before it.
bool Sujet191Avant(Analex& a, const Mot* w)
{
    if ((w->DonnePersonnes() & 4) == 0 || (w->DonneNombre() & 1) == 0) return false;
    return Precedent<MotEstPronomPersonnel146>(a, w, kSaute) != nullptr ||
           Precedent<MotEstLexie249Ou365>(a, w, kSaute) != nullptr ||
           Precedent<MotEstLexie225>(a, w, kSaute) != nullptr || Precedent<MotEstLexie337>(a, w, kSaute) != nullptr ||
           Precedent<MotEstPronomPersonnel149Singulier>(a, w, kSaute) != nullptr;
}

// S13. Known lexeme 191 beside a conjugated reading: its own readings, or
// those of known lexeme 350 too, by the subject around it.
void Regle191(Analex& a, Mot* w)
{
    if (Autre<MotEstFormeConjuguee3OuSingulier>(a, w) == nullptr) return;
    Mot* r = nullptr;
    if (Precedent<MotEstLexie200MasculinSingulierTer>(a, w, kSaute) != nullptr || Sujet191Avant(a, w)) {
        r = w;
    } else {
        r = Suivant<MotEstLexie200MasculinSingulierMarque4>(a, w, kSaute);
        if (r == nullptr && !(EnDebut(w) && w->DonneModes() != 2)) return;
    }
    // Without a reference, nothing follows it.
    if (r == nullptr || Suivant<MotEstLexie826>(a, r) == nullptr || r->EstCategorie(146))
        GardeSeules<MotEstLexie191>(a, w);
    else
        GardeSeules<MotEstLexie191Ou350>(a, w);
}

// Whether nothing around known lexeme 702 makes it an adjective or an
// adverb.
bool Lexie702Isole(Analex& a, const Mot* w)
{
    return Suivant<MotEstAdjectifOuParticipe>(a, w, kSaute) == nullptr &&
           Suivant<MotATrait1088>(a, w, kSaute) == nullptr && !FinitSegment(w) &&
           Suivant<MotEstVirgule>(a, w, kSaute) == nullptr &&
           Suivant<MotEstConjonctionDeCoordination157_164_167>(a, w, kSaute) == nullptr &&
           Precedent<MotEstAdverbeCorrelatifOuTrait994>(a, w, kSaute) == nullptr &&
           Precedent<MotEstAdverbeComparatifOuTrait992Ou993>(a, w, kSaute) == nullptr &&
           Suivant<MotEstAdverbe35>(a, w, kSaute) == nullptr && Precedent<MotEstAdverbe35>(a, w, kSaute) == nullptr &&
           Suivant<MotEstLexie108>(a, w, kSaute) == nullptr;
}

// S14. Known lexeme 702 by the commas, known lexemes 467 and 468,
// prepositions and adverbs around it; its noun lighter without a
// determiner.
void Regle702(Analex& a, Mot* w)
{
    Mot* h = nullptr;
    if (EnDebut(w) || Precedent<MotEstVirgule>(a, w, kSaute) != nullptr) {
        h = Suivant<MotEstLexie468>(a, w, kSaute);
        if (h == nullptr) h = Suivant<MotEstLexie467>(a, w, kSaute);
    }
    if (h != nullptr) {
        GardeSeules<MotEstLexie702>(a, w);
        if (FinitSegment(h) || Suivant<MotEstVirgule>(a, h, kSaute) != nullptr) Pondere<MotEstAdjectif51>(a, h, 50);
    } else {
        const Mot* t = Suivant<MotEstVirgule>(a, w, kSaute);
        if (t != nullptr && Suivant<MotEstLexie702>(a, t, kSaute) != nullptr)
            GardeSeules<MotEstLexie702OuAdjectifAvecLexie52>(a, w);
        else if (Suivant<MotEstPreposition6HorsSorte1a4>(a, w) != nullptr)
            Pondere<MotEstLexie702>(a, w, 50);
        else if (Suivant<MotEstAdverbe35>(a, w) != nullptr)
            Pondere<MotEstAdjectif51>(a, w, 85);
        else if (Lexie702Isole(a, w))
            Pondere<MotEstLexie702>(a, w, 75);
    }
    if (Precedent<MotEstDeterminant>(a, w, kSaute) == nullptr) Pondere<MotEstNom45>(a, w, 85);
}

bool EstNombre(const Mot* m)
{
    return m->EstCategorie(69) || m->EstCategorie(71);
}

// The reading after the word (skipping), none after none.
Mot* Apres(Analex& a, const Mot* m)
{
    return m != nullptr ? Suivant<ToujoursVraiMot>(a, m, kSaute) : nullptr;
}

// The word after the preposition `u` of known lexeme 1142 whose trait 548
// is looked at (through a number, known lexeme 510 or a plural
// determiner); null when a reading it needs is missing.
Mot* MotDuTrait548(Analex& a, const Mot* u, Mot* v)
{
    if (u->EstLexie(lexie::par) || u->EstLexie(lexie::enPreposition)) {
        if (EstNombre(v)) return Apres(a, v);
        if (!v->EstLexie(510)) return v;
        Mot* x = Apres(a, v);
        if (x == nullptr) return nullptr;
        return EstNombre(x) ? Apres(a, x) : x;
    }
    if (u->EstCategorie(5) && MotEstDeterminant1066PlurielBis(v)) {
        Mot* x = Apres(a, v);
        if (x != nullptr) return EstNombre(x) ? Apres(a, x) : v;
    }
    return v;
}

// S15. Known lexeme 1142 before a relative pronoun, before a preposition
// and a word of trait 548, or elsewhere.
void Regle1142(Analex& a, Mot* t)
{
    if (Suivant<MotEstPronomRelatif126>(a, t, kSaute) != nullptr) {
        Ecarte<MotEstNom45>(a, t, kFort);
        if (const Mot* u = Autre<MotEstDeterminant>(a, t)) PenaliseNomSuivant(u, a, 25);
        Pondere<MotEstLexie1142>(a, t, 75);
        return;
    }
    const Mot* u = Suivant<MotEstPreposition4_5_6_8>(a, t, kSaute);
    Mot* v = u != nullptr ? Suivant<ToujoursVraiMot>(a, u, kSaute) : nullptr;
    if (v != nullptr) {
        const Mot* cible = MotDuTrait548(a, u, v);
        const bool sans548 = cible == nullptr || !cible->ATrait(548);
        const Mot* apres = Apres(a, v);
        if (u->EstLexie(lexie::surPreposition) && EstNombre(v) &&
            (apres == nullptr || !MotEstNom45HorsTraits1223a1227EtLexie926(apres))) {
            Pondere<MotEstLexie1142>(a, t, 75);
            return;
        }
        if (!sans548) {
            Pondere<MotEstLexie1142>(a, t, 75);
            return;
        }
    }
    Pondere<MotNEstPasLexie1142>(a, t, 75);
    if (const Mot* g = Autre<MotEstDeterminant>(a, t)) PenaliseNomSuivant(g, a, 75);
}

// S16. Known lexeme 707 after a pronoun of category 146 loses weight.
void Regle707(Analex& a, Mot* w)
{
    if (Precedent<MotEstPronomPersonnel146>(a, w, kSaute) != nullptr) Pondere<MotEstLexie707>(a, w, 50);
}

// S17. Masculine known lexeme 716 with a noun reading before a lower-case
// noun of semantic trait 1645: lighter, and the noun flagged.
void Regle716(Analex& a, Mot* w)
{
    if (w->DonneGenre() != 1 || Autre<MotEstNomTraitDUnionNonRare>(a, w) == nullptr) return;
    Mot* g = Suivant<MotEstNomMinusculeSemantique1645>(a, w, kSaute);
    if (g == nullptr) return;
    Pondere<MotEstLexie716>(a, w, 75);
    g->MetsIndicateurs(0x200000, true);
}

// S18. Semantic trait 1674 without a masculine determiner (or a quote
// after one) before it loses weight.
void RegleSemantique1674(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminantMasculinOuApresGuillemet>(a, w, kSaute) == nullptr)
        Pondere<MotPeutAvoirSemantique1674>(a, w, 35);
}

// S19. Known lexeme 726 alone after a number; its verb readings of kind 5
// go.
void Regle726(Analex& a, Mot* w)
{
    if (Precedent<MotEstNombre71>(a, w, kSaute) != nullptr) GardeSeules<MotEstLexie726>(a, w);
    Ecarte<MotEstVerbeSorte5>(a, w);
}

// S20. Known lexeme 206 of mark 4: only its readings of kind 5, lighter
// without an imperative or a pronoun before it.
void Regle206Marque4(Analex& a, Mot* w)
{
    GardeSeules<MotSorteLectureEgale5>(a, w);
    if (Precedent<MotEstConjugueeImperativeOuPronom>(a, w) == nullptr) Pondere<MotEstLexie206AMarque4>(a, w, 40);
}

// A hyphen: a pronoun after one that a verb precedes is the imperative's
// («Regarde-les bien»).
bool EstTrait(const Mot* m)
{
    return EstEcritComme(m, "-");
}

// A verb reading whose subject need not be «tu»: any person but the second
// singular (an infinitive or a participle has none).
bool VerbeHorsDeuxiemeSingulier(const Mot* m)
{
    return EstVerbeOuAuxiliaire(m) && !(m->DonnePersonnes() == 2 && m->DonneNombre() == 1);
}

// «tu», «te», «toi».
bool PronomDeuxiemeSingulier(const Mot* m)
{
    return (m->EstCategorie(113) || MotEstPronomPersonnelOuCategorie108(m)) && m->DonnePersonnes() == 2 &&
           m->DonneNombre() == 1;
}

// A verb reading an object pronoun may stand right before: a finite verb,
// an infinitive, a participle present or an auxiliary; not a bare past
// participle (mood 64 alone), which takes its pronoun before its auxiliary
// («il les a invités», «les ayant invités»).
bool VerbeApresPronomObjet(const Mot* m)
{
    return EstVerbeOuAuxiliaire(m) && (m->DonneModes() & ~64u) != 0;
}

// Whether the object pronoun can stand at `u` before the word after it.
// An object pronoun before a finite verb needs the verb's subject before
// it («Paul les charge»): at the sentence start or after a preposition
// there is none, so only an infinitive or a present participle after it
// lets it be a pronoun («Les installer…», «avant de les installer», «en les
// chargeant»; «Les modules sont chargés», «pour les pilotes» read a
// determiner); a verb read only in the second person singular needs «tu»
// before it («Il charge le noyau, les modules et les pilotes»: no «tu», so
// no «tu les modules»). After an imperative and its hyphen it is the
// imperative's. Before a word whose verb readings are all bare past
// participles it is a determiner too, a form the lexical stage reads as a
// confused finite one aside (kind 1: «invitez» for «invités»): «Les
// invités partent», «que les employés partent» (a noun that is also a
// participle).
bool PronomPossibleAvant(Analex& a, const Mot* u)
{
    const Mot* t = Precedent<EstTrait>(a, u);
    if (t != nullptr && Precedent<EstVerbeOuAuxiliaire>(a, t) != nullptr) return true;
    if (Suivant<EstVerbeOuAuxiliaire>(a, u) != nullptr && Suivant<VerbeApresPronomObjet>(a, u, kSaute) == nullptr)
        return false;
    if (Suivant<EstVerbeOuAuxiliaire>(a, u) != nullptr && Suivant<VerbeHorsDeuxiemeSingulier>(a, u) == nullptr &&
        Avant<PronomDeuxiemeSingulier>(a, u->DonneDebut()) == nullptr)
        return false;
    if (!EnDebut(u) && Precedent<MotEstPreposition4_5_6_8>(a, u, kSaute) == nullptr) return true;
    return Suivant<MotEstInfinitif>(a, u) != nullptr || Suivant<MotEstParticipePresent>(a, u) != nullptr;
}

// A determiner (or "la") before a verb: pronoun or determiner by the noun
// phrase after it and by the words around it.
void DeterminantAvantVerbe(Analex& a, Mot* u)
{
    if (u->AEtatBit2() || Precedent<MotEstConjugueeImperativeOuPronom>(a, u) == nullptr) {
        bool groupe = Suivant<MotNEstNiNomNiTrait1079NiNombre>(a, u) != nullptr;
        if (!groupe) {
            const Mot* v = Suivant<MotEstAdjectif51>(a, u);
            if (v == nullptr) v = Suivant<MotEstNom45>(a, u);
            groupe = v != nullptr && MotEstListeParPrecedent(v);
        }
        groupe = groupe && PronomPossibleAvant(a, u);
        if (!groupe) {
            Ecarte<MotEstPronomPersonnelOuNomLa>(a, u);
        } else if (!MotEstFormeLa(u)) {
            GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, u);
            if (Mot* v2 = Suivant<MotEstPronomPersonnel146>(a, u, kSaute))
                GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, v2);
        }
    }
    if (u->AEtatBit2()) {
        if (Mot* v = Suivant<MotEstPronomPersonnel150>(a, u, kSaute)) {
            GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, u, kFort);
            GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, v, kFort);
        }
        return;
    }
    if (MotEstFormeLa(u) || Precedent<MotEstPreposition5Ou6SansMarque0>(a, u, kSaute) == nullptr) return;
    Mot* v = Suivant<MotEstInfinitif>(a, u, kSaute);
    if (v == nullptr) {
        if (Mot* x = Suivant<MotEstVerbeOuAuxiliaireAvecAutreLectureDistincte>(a, u))
            Ecarte<EstVerbeOuAuxiliaire>(a, x);
        if (Suivant<MotNEstNiNomNiTrait1079NiNombre>(a, u, kSaute) != nullptr) Pondere<MotEstDeterminant>(a, u, 50);
    } else if (Suivant<MotEstVerbeOuAuxiliaireAvecAutreLectureDistincte>(a, u, kSaute) != nullptr) {
        Pondere<MotNEstPasPronomPersonnel>(a, u, 60);
        Pondere<MotNEstPasInfinitif>(a, v, 60);
    } else {
        GardeSeules<MotEstPronomPersonnelOuCategorie108>(a, u, kFort);
        GardeSeules<MotEstInfinitif>(a, v, kFort);
    }
}

// S21. A determiner alone in its category, or "la": determiner at the
// sentence start before a noun phrase, pronoun or determiner elsewhere;
// then a pronoun 148 of the position loses its determiner weight.
void RegleDeterminantOuLa(Analex& a, Mot* u, int32_t position)
{
    if (EnDebut(u) && Suivant<MotNEstNiNomNiTrait1079NiNombre>(a, u, kSaute) == nullptr &&
        Suivant<ToujoursVraiMot>(a, u, kSaute) != nullptr)
        GardeSeules<MotEstDeterminant>(a, u);
    else if (Suivant<MotEstVerbeSansAutreLectureDistincte>(a, u) == nullptr)
        DeterminantAvantVerbe(a, u);
    if (Mot* g = Trouve<MotEstPronom148SansMarque2AMarque4>(a, position, kSaute)) Pondere<MotEstDeterminant>(a, g, 35);
}

// S22. Known lexeme 210 before a noun of its gender or number loses weight.
void Regle210(Analex& a, Mot* w)
{
    const uint16_t g = w->DonneGenre();
    const bool pluriel = w->DonneNombre() == 2;
    if ((g == 1 && Suivant<MotEstNomMasculinSansAutreLecture>(a, w, kSaute) != nullptr) ||
        (g == 2 && Suivant<MotEstNomFemininSansAutreLecture>(a, w, kSaute) != nullptr) ||
        (pluriel && Suivant<MotEstNom45HorsLocution>(a, w, kSaute) != nullptr))
        Pondere<MotEstLexie210>(a, w, 50);
    else if ((g == 1 && Suivant<MotEstNom45HorsTraitsPeutEtreMasculin>(a, w, kSaute) != nullptr) ||
             (g == 2 && Suivant<MotEstNom45HorsTraitsPeutEtreFeminin>(a, w, kSaute) != nullptr) ||
             (pluriel && Suivant<MotEstNom45HorsTraits1223a1227EtLexie926>(a, w, kSaute) != nullptr))
        Pondere<MotEstLexie210>(a, w, 75);
}

// S23. Known lexemes 773 and 774, or a plural pronoun 149: by the sentence
// start, the imperative, pronoun or verb around it, the determiner before.
void Regle773Ou774(Analex& a, Mot* w)
{
    if (EnDebut(w)) {
        Ecarte<MotEstLexie773Ou774>(a, w);
        if (Suivant<MotEstPronomOuVerbe>(a, w) == nullptr) Ecarte<MotEstPronomPersonnel149Pluriel>(a, w);
    } else if (Precedent<MotEstImperatifOuPronomSuiviImperatif>(a, w) == nullptr &&
               Suivant<MotEstPronomOuVerbe>(a, w) == nullptr) {
        Ecarte<MotEstPronomPersonnel149Pluriel>(a, w);
        if (Precedent<MotEstDeterminant1066SansMarque2>(a, w, kSaute) == nullptr) Ecarte<MotEstLexie773>(a, w);
    }
}

// S24. A singular pronoun 149: gone without an imperative, pronoun or verb
// around it; before an infinitive with another reading, pronoun and
// infinitive.
void ReglePronom149Singulier(Analex& a, Mot* h)
{
    if (Precedent<MotEstImperatifOuPronomSuiviImperatif>(a, h) == nullptr &&
        Suivant<MotEstPronomOuVerbe>(a, h) == nullptr) {
        Ecarte<MotEstPronomPersonnel149Singulier>(a, h);
        return;
    }
    Mot* g = Suivant<MotEstVerbeInfinitifAvecAutreLectureDistincte>(a, h, kSaute);
    if (g == nullptr || Sorte1a4(g) || h->AEtatBit4()) return;
    Ecarte<MotEstParticipePasse205OuAuxiliaire207>(a, h);
    GardeSeules<MotEstInfinitif>(a, g);
}

// S25. A word of semantic trait 1711 with a conjunction reading: by the
// date, number or preposition before it.
void RegleSemantique1711(Analex& a, Mot* i)
{
    const Mot* j = Precedent<MotEstPreposition6HorsSorte1a4>(a, i, kSaute);
    if (j != nullptr && Precedent<MotEstLexie237>(a, j, kSaute) != nullptr)
        Ecarte<MotEstConjonctionDeCoordination167>(a, i);
    else if (Precedent<MotEstNombre71Entre1Et31>(a, i, kSaute) != nullptr ||
             Precedent<MotEstOrdinal75Trait1082MasculinSingulier>(a, i, kSaute) != nullptr)
        Pondere<MotEstConjonctionDeCoordination167>(a, i, 85);
    else if (Precedent<MotEstCardinalValeur1a31>(a, i, kSaute) != nullptr ||
             Precedent<MotEstOrdinal73Trait1082MasculinSingulier>(a, i, kSaute) != nullptr ||
             Precedent<MotEstLexie166>(a, i, kSaute) != nullptr || Precedent<MotEstLexie284>(a, i, kSaute) != nullptr)
        Pondere<MotSemantique1711AvecLectureConjonction>(a, i, 80);
    else
        Ecarte<MotSemantique1711AvecLectureConjonction>(a, i);
}

// S26. Known lexeme 805 after known lexeme 472: its conjugated readings go.
void Regle805(Analex& a, Mot* w)
{
    if (Precedent<MotEstLexie472>(a, w) != nullptr) Ecarte<MotEstVerbeConjugue>(a, w, kFort);
}

// S27. The present participle of known lexeme 219 loses a little weight.
void Regle219(Analex& a, Mot* w)
{
    Pondere<MotEstLexie219ParticipePresent>(a, w, 80);
}

// S28. Known lexeme 799 by its capital and the gender of the determiner
// before it.
void Regle799(Analex& a, Mot* j)
{
    const bool masculin = Precedent<MotEstDeterminant53Masculin>(a, j) != nullptr;
    const bool feminin = Precedent<MotEstDeterminant53Feminin>(a, j) != nullptr;
    if (j->CommenceParMinusculeEnTete()) {
        if (masculin)
            Ecarte<MotNEstPasLexie799>(a, j);
        else if (feminin)
            Pondere<MotEstLexie799>(a, j, 85);
        else
            Pondere<MotNEstPasLexie799>(a, j, 35);
    } else if (j->AMajusculeSignificative(false)) {
        if (!feminin)
            Pondere<MotNEstPasLexie799>(a, j, masculin ? 85 : 50);
        else
            Ecarte<MotEstLexie799>(a, j, kFort);
    } else {
        Pondere<MotNEstPasLexie799>(a, j, 35);
    }
}

// S29. Known lexeme 814: by a lone masculine determiner before it or before
// the word before it.
void Regle814(Analex& a, Mot* g)
{
    const Mot* avant = Precedent<ToujoursVraiMot>(a, g, kSaute);
    const bool determine =
        Precedent<MotEstDeterminant53MasculinSeul>(a, g, kSaute) != nullptr ||
        (avant != nullptr && Precedent<MotEstDeterminant53MasculinSeul>(a, avant, kSaute) != nullptr);
    if (!determine)
        Pondere<MotEstLexie814>(a, g, 85);
    else
        Pondere<MotNEstPasLexie814>(a, g, 85);
}

// S30. Known lexeme 817 without a feminine singular word (or known lexeme
// 319, 568, 1000 or 110) before it loses nearly all its weight.
void Regle817(Analex& a, Mot* w)
{
    if (Precedent<MotEstFemininSingulierOuLexie319_568_1000_110>(a, w, kSaute) == nullptr)
        Pondere<MotEstLexie817>(a, w, 10);
}

// S31. Known lexeme 228: the position's reading of known lexeme 230 loses a
// little weight.
void Regle228(Analex& a, int32_t position)
{
    if (Mot* g = Trouve<MotEstLexie230>(a, position)) Pondere<MotEstLexie228>(a, g, 80);
}

// S32. Known lexeme 826 without an agreeing determiner before it: its noun
// readings lose weight.
void Regle826(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminantAccordableOuMasculinPluriel>(a, w, kSaute) == nullptr)
        Pondere<MotEstNom45>(a, w, 35);
}

// S33. Known lexemes 828 and 827: lighter (before a conjunction and a
// singular word, more), or gone after an adverb of trait 1016 or a
// preposition that known lexeme 277 or 234 or trait 1009 precedes.
void Regle828Ou827(Analex& a, Mot* k)
{
    const Mot* l = Precedent<MotEstPreposition6HorsSorte1a4>(a, k);
    const bool apresPreposition =
        l != nullptr && (Precedent<MotEstLexie277Ou234>(a, l) != nullptr || Precedent<MotATrait1009>(a, l) != nullptr);
    if (Precedent<MotEstAdverbe35ATrait1016>(a, k) != nullptr || apresPreposition) {
        Ecarte<MotEstLexie828Ou827>(a, k, kFort);
        return;
    }
    const Mot* c = Suivant<MotEstConjonctionDeCoordination157>(a, k, kSaute);
    const bool suivi = c != nullptr && Suivant<MotEstLexie348Ou1137OuUnPeutEtreSingulier>(a, c, kSaute) != nullptr;
    Pondere<MotEstLexie828Ou827>(a, k, suivi ? 50 : 90);
}

// S34. Known lexeme 232 after a number or a feminine singular word of trait
// 1064 goes.
void Regle231Ou232(Analex& a, Mot* w)
{
    if (Precedent<MotEstNumeralCardinalOuNombre71>(a, w, kSaute) != nullptr ||
        Precedent<MotATrait1064SingulierFeminin>(a, w, kSaute) != nullptr)
        Ecarte<MotEstLexie232>(a, w);
}

// S35. Known lexeme 839 after a determiner: the plural word of trait 1064
// after it, lighter, or gone before known lexeme 519.
void Regle839(Analex& a, Mot* w)
{
    if (Precedent<MotEstDeterminant1066SansMarque2>(a, w, kSaute) == nullptr) return;
    Mot* g = Suivant<MotATrait1064Pluriel>(a, w, kSaute);
    if (g == nullptr) return;
    if (Suivant<MotEstLexie519>(a, g, kSaute) == nullptr)
        Pondere<MotATrait1064Pluriel>(a, g, 50);
    else
        Ecarte<MotATrait1064Pluriel>(a, g, kFort);
}

// S36. Known lexeme 849 in lower case or at the sentence start: its readings
// of trait 346 and semantic trait 1717 go.
void Regle849(Analex& a, Mot* w)
{
    if (w->DonneCasse() == 1 || EnDebut(w)) Ecarte<MotATrait346EtSemantique1717>(a, w);
}

// S37. Masculine known lexeme 850 at the end of a masculine determiner,
// known lexeme 757, a preposition and a plural determiner: alone.
void Regle850(Analex& a, Mot* w)
{
    const Mot* d = Precedent<MotEstDeterminant1066PlurielBis>(a, w, kSaute);
    const Mot* p = d != nullptr ? Precedent<MotEstPreposition6HorsSorte1a4>(a, d, kSaute) : nullptr;
    const Mot* l = p != nullptr ? Precedent<MotEstLexie757>(a, p, kSaute) : nullptr;
    if (l != nullptr && Precedent<MotEstDeterminant1066MasculinSingulier>(a, l, kSaute) != nullptr)
        GardeSeules<MotEstLexie850Masculin>(a, w);
}

// S38. The present participle of known lexeme 970 before known lexeme 335
// (through a frequent adverb): alone after trait 2051, else its noun
// lighter without a determiner.
void Regle970(Analex& a, Mot* w)
{
    const Mot* adverbe = Suivant<MotEstAdverbeFrequentSansAutreLecture>(a, w, kSaute);
    if (Suivant<MotEstLexie335>(a, w, kSaute) == nullptr &&
        (adverbe == nullptr || Suivant<MotEstLexie335>(a, adverbe, kSaute) == nullptr))
        return;
    if (Precedent<MotATrait2051>(a, w, kSaute) != nullptr)
        GardeSeules<MotEstLexie970ParticipePresent>(a, w, kFort);
    else if (Precedent<MotEstDeterminant>(a, w, kSaute) == nullptr)
        Pondere<MotEstNom45>(a, w, 75);
}

// S39. An abbreviation with a reading of known lexeme 1045: its other
// readings lighter after a feminine determiner or a number; then the
// readings after a pronoun.
void RegleAbreviation1045(Analex& a, Mot* w, int32_t position)
{
    if (Precedent<MotEstDeterminantFemininOuNombre>(a, w, kSaute) != nullptr) Pondere<MotNEstPasLexie1045>(a, w, 50);
    SelectionneLecturesApresPronom(w, a, position);
}

// S40. Known lexeme 320: the other verb readings go.
void Regle320(Analex& a, Mot* w)
{
    Ecarte<MotEstVerbeHorsLexie320>(a, w);
}

// S41. Known lexeme 1081 before a pronoun 148 and known lexeme 447: alone.
void Regle1081(Analex& a, Mot* w)
{
    const Mot* g = Suivant<MotEstPronomPersonnel148>(a, w, kSaute);
    if (g != nullptr && Suivant<MotEstLexie447>(a, g, kSaute) != nullptr) GardeSeules<MotEstLexie1081>(a, w);
}

// The triggers of the chain's searches of its position, put together.
constexpr DeclencheursReunis kDeclencheursChaine = ReunisDeclencheurs<
    &MotEstLexie175, &MotEstLexie642, &MotEstLexie659Ou658, &MotEstConjonction157EtOuEsperluette, &MotEstFormeEte,
    &MotEstLexie664, &MotEstLexie667, &MotEstLexie668, &MotEstLexie676, &MotEstLexie189Infinitif, &MotEstLexie190,
    &MotEstLexie189PasseSimpleSingulier, &MotEstLexie191, &MotEstLexie702, &MotEstLexie1142, &MotEstLexie707,
    &MotEstLexie716, &MotSemantique1674AvecLectureTrait1416, &MotEstLexie726, &MotEstLexie206AMarque4,
    &MotEstDeterminant1066SansLectureAutreCategorie, &MotEstFormeLa, &MotEstLexie210,
    &MotEstLexie773_774OuPronom149Pluriel, &MotEstPronomPersonnel149Singulier, &MotSemantique1711AvecLectureConjonction,
    &MotEstLexie805PresentIndicatif3OuSingulier, &MotEstLexie219ParticipePresent, &MotEstLexie799, &MotEstLexie814,
    &MotEstLexie817, &MotEstLexie228, &MotEstLexie826, &MotEstLexie828Ou827, &MotEstLexie231Ou232, &MotEstLexie839,
    &MotEstLexie849AvecLectureTrait346Semantique1717, &MotEstLexie850Masculin, &MotEstLexie970ParticipePresent,
    &MotEstAbreviationAvecLectureLexie1045, &MotEstLexie320, &MotEstLexie1081>();

}  // namespace

void SelectionneSecondeChaineLexies(Analex& analex, int32_t position)
{
    Analex& a = analex;
    const int32_t p = position;
    // A position none of the chain's triggers can pass: every search of the
    // chain that asks the summary finds nothing.
    const bool refusee = !PositionPeutPasserUnDe(a, p, kDeclencheursChaine);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie175>(refusee, a, p, kSaute)) return Regle175(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie642>(refusee, a, p, kSaute)) return Regle642(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie659Ou658>(refusee, a, p, kSaute))
        return Regle659Ou658(a, w, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstConjonction157EtOuEsperluette>(refusee, a, p, kSaute))
        return RegleEtCo(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstFormeEte>(refusee, a, p)) return RegleEte(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie664>(refusee, a, p, kSaute)) return Regle664(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie667>(refusee, a, p, kSaute)) return Regle667(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie668>(refusee, a, p, kSaute)) return Regle668(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie676>(refusee, a, p, kSaute)) return Regle676(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie189Infinitif>(refusee, a, p, kSaute))
        return Regle189Infinitif(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie190>(refusee, a, p, kSaute)) return Regle190(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie189PasseSimpleSingulier>(refusee, a, p, kSaute))
        return Regle189PasseSimple(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie191>(refusee, a, p, kSaute)) return Regle191(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie702>(refusee, a, p, kSaute)) return Regle702(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie1142>(refusee, a, p, kSaute)) return Regle1142(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie707>(refusee, a, p, kSaute)) return Regle707(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie716>(refusee, a, p, kSaute)) return Regle716(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotSemantique1674AvecLectureTrait1416>(refusee, a, p, kSaute))
        return RegleSemantique1674(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie726>(refusee, a, p, kSaute)) return Regle726(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie206AMarque4>(refusee, a, p, kSaute))
        return Regle206Marque4(a, w);
    Mot* u =
        TrouveDansChaine<kDeclencheursChaine, &MotEstDeterminant1066SansLectureAutreCategorie>(refusee, a, p, kSaute);
    if (u == nullptr) u = TrouveDansChaine<kDeclencheursChaine, &MotEstFormeLa>(refusee, a, p, kSaute);
    if (u != nullptr) return RegleDeterminantOuLa(a, u, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie210>(refusee, a, p, kSaute)) return Regle210(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie773_774OuPronom149Pluriel>(refusee, a, p, kSaute))
        return Regle773Ou774(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstPronomPersonnel149Singulier>(refusee, a, p, kSaute))
        return ReglePronom149Singulier(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotSemantique1711AvecLectureConjonction>(refusee, a, p, kSaute))
        return RegleSemantique1711(a, w);
    if (Mot* w =
            TrouveDansChaine<kDeclencheursChaine, &MotEstLexie805PresentIndicatif3OuSingulier>(refusee, a, p, kSaute))
        return Regle805(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie219ParticipePresent>(refusee, a, p, kSaute))
        return Regle219(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie799>(refusee, a, p, kSaute)) return Regle799(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie814>(refusee, a, p, kSaute)) return Regle814(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie817>(refusee, a, p, kSaute)) return Regle817(a, w);
    if (TrouveDansChaine<kDeclencheursChaine, &MotEstLexie228>(refusee, a, p, kSaute) != nullptr) return Regle228(a, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie826>(refusee, a, p, kSaute)) return Regle826(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie828Ou827>(refusee, a, p, kSaute))
        return Regle828Ou827(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie231Ou232>(refusee, a, p, kSaute))
        return Regle231Ou232(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie839>(refusee, a, p, kSaute)) return Regle839(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie849AvecLectureTrait346Semantique1717>(refusee, a, p,
                                                                                                         kSaute))
        return Regle849(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie850Masculin>(refusee, a, p, kSaute))
        return Regle850(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie970ParticipePresent>(refusee, a, p, kSaute))
        return Regle970(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstAbreviationAvecLectureLexie1045>(refusee, a, p, kSaute))
        return RegleAbreviation1045(a, w, p);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie320>(refusee, a, p, kSaute)) return Regle320(a, w);
    if (Mot* w = TrouveDansChaine<kDeclencheursChaine, &MotEstLexie1081>(refusee, a, p, kSaute)) return Regle1081(a, w);
    SelectionneLecturesQuandQuant(a, p);
}
