/*
 * Adjusts the weight of a reading according to whether it and a neighbour are tied by a
 * co-occurrence list, or to its agreement with a determiner. A list hangs on one word under a
 * trait code, which also tells what stands between the two words: nothing, a preposition, or a
 * preposition and a determiner. The tests work in both directions, from the list's owner to the
 * listed word and back, and carry their data through the searches in a small frame or as a word
 * pointer. The adjusting functions at the end use these answers to restore the reading's weight
 * and lower its competitors.
 */
#include "engine/predicates/mots/PoidsSelonFrequence.h"

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

// The operations of the word under their names here: Mot::ReduitPoids is
// Mot::AppliquePourcentagePoids, Mot::AugmentePoids Mot::DivisePoidsPourcent,
// Mot::RetablitPoids Mot::RemetsPoids, Mot::SorteLectureEntre1Et5
// Mot::ANiveau1A5; Analex::PondereLectures is
// Analex::AppliquePourcentageInclusSi and Analex::PondereLecturesRelatives
// Analex::AppliquePourcentageInclus.

namespace {

// The frequency mark of a reading: no stage of this system sets one, so no
// reading carries it; the rarity of a reading is its traits alone.
bool AMarqueFrequence(const Mot* /*mot*/)
{
    return false;
}

bool EstRare(const Mot* mot)
{
    return MotATrait1223Ou1224Ou1227(mot) || AMarqueFrequence(mot);
}

// A frame or a word handed to a test through the searches' argument.
template <bool (*F)(const Mot*, const CadreListeCooc&)>
bool AvecCadre(Mot* candidat, void* cadre)
{
    // The search passes its argument through untouched, so the caller must supply a CadreListeCooc
    // here and a word in the variant below; a mix-up would compile and read the wrong type.
    return F(candidat, *static_cast<const CadreListeCooc*>(cadre));
}
template <bool (*F)(const Mot*, const Mot*)>
bool AvecMot(Mot* candidat, void* mot)
{
    return F(candidat, static_cast<const Mot*>(mot));
}

// The next and the previous word that pass the test with the datum.
bool SuivantPasse(const Mot* mot, Analex::PredicatMot test, const void* donnee)
{
    // Constness is dropped only to fit the callback signature; the adapters above turn the pointer
    // back into a pointer to const before using it.
    return ChercheLectureSuivanteAvec(mot, test, const_cast<void*>(donnee), true) != nullptr;
}
bool PrecedentPasse(const Mot* mot, Analex::PredicatMot test, const void* donnee)
{
    return ChercheLecturePrecedenteAvec(mot, test, const_cast<void*>(donnee), true) != nullptr;
}

}  // namespace

// Here the frame's word owns the list and x is looked up in it. A null test in the frame means no
// further condition on x.
bool ListeContientSuivant(const Mot* x, const CadreListeCooc& cadre)
{
    return x != nullptr && cadre.mot != nullptr && MotALexieTrait1341(x) && (cadre.test == nullptr || cadre.test(x)) &&
           cadre.mot->TraitContientLexieDe(x, cadre.code);
}

// The reverse direction: y owns the list and the frame's word is looked up in it. The frame's test
// is not consulted, so callers leave it null.
bool ListeContientMot(const Mot* y, const CadreListeCooc& cadre)
{
    return y != nullptr && cadre.mot != nullptr && MotALexieListesCooc(y) && y->ATrait(cadre.code) &&
           y->TraitContientLexieDe(cadre.mot, cadre.code);
}

// One link of a longer path: the determiner is skipped over and the listed word is looked for
// right after it, with the same frame.
bool DeterminantSuiviDeListe(const Mot* d, const CadreListeCooc& cadre)
{
    return MotEstDeterminantListable(d) && SuivantPasse(d, &AvecCadre<&ListeContientSuivant>, &cadre);
}

bool SuivantApresPrepositionDansListeCooc(const Mot* p, const CadreListeCooc& cadre)
{
    bool preposition = false;
    // The code fixes which kind of preposition may stand here, so a preposition of another kind
    // fails even if a listed word follows it.
    switch (cadre.code) {
        case 258:
        case 267:
        case 269: preposition = MotEstPreposition6HorsSorte1a4(p); break;
        case 257:
        case 264:
        case 268: preposition = MotEstPreposition5(p); break;
        case 262:
        case 263: preposition = MotEstLexiePrepositionListe(p); break;
        default: return false;
    }
    if (!preposition) return false;
    // These three codes expect a determiner between the preposition and the listed word; the
    // others want the listed word at once.
    const bool apresDeterminant = cadre.code == 263 || cadre.code == 264 || cadre.code == 267;
    return apresDeterminant ? SuivantPasse(p, &AvecCadre<&DeterminantSuiviDeListe>, &cadre)
                            : SuivantPasse(p, &AvecCadre<&ListeContientSuivant>, &cadre);
}

bool PrecedentListePrepositionCooc(const Mot* p, const Mot* x, bool apresDeterminant, bool direct)
{
    // Rebuilds from the context the code that the list's owner must carry. Example: p passes
    // MotEstPreposition5, direct is false and apresDeterminant is true, so the code is 264, and
    // the word before p must have trait 264 and list x. When direct is true, apresDeterminant is
    // ignored.
    uint16_t code = 0;
    if (MotEstPreposition5(p))
        code = direct ? 257 : apresDeterminant ? 264 : 268;
    else if (MotEstPreposition6HorsSorte1a4(p))
        code = direct ? 258 : apresDeterminant ? 267 : 269;
    else if (direct || !MotEstLexiePrepositionListe(p))
        return false;
    else
        code = apresDeterminant ? 263 : 262;
    const CadreListeCooc cadre{x, code, nullptr};
    return x != nullptr && PrecedentPasse(p, &AvecCadre<&ListeContientMot>, &cadre);
}

bool PrecedentListeApresPreposition(const Mot* p, const Mot* x)
{
    return PrecedentListePrepositionCooc(p, x, false, true);
}

bool PrecedentListeApresDeterminant(const Mot* p, const Mot* x)
{
    return PrecedentListePrepositionCooc(p, x, true, false);
}

bool PrecedentListeNom(const Mot* p, const Mot* x)
{
    // p is the word just before x, and its kind tells where the owner is: p itself for a noun, the
    // word before p for a preposition, and two words before p for a determiner, reached through
    // the preposition between them. x stays the same along the whole path.
    if (MotEstNom45OuNomPropre68(p)) return ListeContientMot(p, CadreListeCooc{x, 274, nullptr});
    if (MotEstPreposition4_5_6_8(p)) return PrecedentListePrepositionCooc(p, x, false, false);
    if (MotEstDeterminantListable(p))
        return x != nullptr && PrecedentPasse(p, &AvecMot<&PrecedentListeApresDeterminant>, x);
    return false;
}

bool ListeTrouveSuivant(const Mot* w, uint16_t code, bool (*test)(const Mot*))
{
    // The trait is checked before any search, so a word that owns no list under this code costs
    // nothing more.
    if (w == nullptr || !w->ATrait(code)) return false;
    const CadreListeCooc cadre{w, code, test};
    switch (code) {
        // With codes 255 and 274 the listed word comes directly next; the codes below first go
        // through a preposition. Code 256 is absent because its listed word comes before the
        // owner, as MotListe256TrouvePrecedent handles it.
        case 255:
        case 274: return SuivantPasse(w, &AvecCadre<&ListeContientSuivant>, &cadre);
        case 257:
        case 258:
        case 262:
        case 263:
        case 264:
        case 267:
        case 268:
        case 269: return SuivantPasse(w, &AvecCadre<&SuivantApresPrepositionDansListeCooc>, &cadre);
        default: return false;
    }
}

bool MotListesCoocTrouventSuivant(const Mot* w)
{
    if (ListeTrouveSuivant(w, 255, &MotEstAdjectifOrdinalOuParticipe208)) return true;
    if (ListeTrouveSuivant(w, 274, &MotEstNom45OuNomPropre68)) return true;
    // The six prepositional codes share one test on the listed word; 257 and 258 are left for the
    // infinitive below.
    for (uint16_t code : {268, 264, 269, 267, 262, 263})
        if (ListeTrouveSuivant(w, code, &MotEstNomPronomOuNumeral)) return true;
    return ListeTrouveSuivant(w, 257, &MotEstInfinitif) || ListeTrouveSuivant(w, 258, &MotEstInfinitif);
}

bool MotListe256TrouvePrecedent(const Mot* w)
{
    if (w == nullptr || !w->ATrait(256)) return false;
    const CadreListeCooc cadre{w, 256, &MotEstAdjectif51OuOrdinal73};
    // ListeContientSuivant only relates a candidate to the frame's owner, so it serves equally
    // well for a word found before the owner.
    return PrecedentPasse(w, &AvecCadre<&ListeContientSuivant>, &cadre);
}

bool MotEstListeParSuivant256(const Mot* x)
{
    if (!MotEstAdjectif51OuOrdinal73(x)) return false;
    const CadreListeCooc cadre{x, 256, nullptr};
    // The same relation as MotListe256TrouvePrecedent seen from the listed word, so the search
    // goes forward to find the owner.
    return SuivantPasse(x, &AvecCadre<&ListeContientMot>, &cadre);
}

bool MotEstListeParPrecedent(const Mot* x)
{
    // The first kind that matches decides: a reading that passes this test is judged on code 255
    // alone, and the noun and infinitive routes are not tried for it.
    if (MotEstAdjectifOrdinalOuParticipe208(x)) {
        const CadreListeCooc cadre{x, 255, nullptr};
        return PrecedentPasse(x, &AvecCadre<&ListeContientMot>, &cadre);
    }
    if (MotALexieTrait1341(x) && (x->EstCategorie(45) || x->EstCategorie(68)))
        return PrecedentPasse(x, &AvecMot<&PrecedentListeNom>, x);
    if (MotEstInfinitif(x)) return PrecedentPasse(x, &AvecMot<&PrecedentListeApresPreposition>, x);
    return false;
}

bool AutreLectureNomAvecListes(const Mot* autre, const Mot* mot)
{
    if (autre == nullptr || mot == nullptr || !autre->EstCategorie(45) || MotATrait1223Ou1224Ou1227(autre))
        return false;
    // Either both readings have the trait tested by MotALexieTrait1341, or the other reading owns
    // lists itself; in the second case nothing is asked of the reference word.
    return (MotALexieTrait1341(mot) && MotALexieTrait1341(autre)) || MotALexieListesCooc(autre);
}

bool AutreLectureMemeCategorieHorsSorte(const Mot* autre, const Mot* mot)
{
    // The comparison of addresses keeps a reading from counting as its own competitor, which would
    // lower the weight just restored.
    return autre != nullptr && mot != nullptr && autre != mot && !autre->ANiveau1A5() && !mot->ANiveau1A5() &&
           autre->DonneCategorie() == mot->DonneCategorie();
}

uint32_t PourcentagePoidsRarete(const Mot* mot)
{
    if (mot == nullptr) return 100;
    if (AMarqueFrequence(mot)) return 79;
    // The first matching trait wins and percentages are not combined: a reading with both 1226 and
    // 1224 gets 89, not 12.
    if (mot->ATrait(1226)) return 89;
    if (mot->ATrait(1227)) return 63;
    if (mot->ATrait(1223)) return 37;
    if (mot->ATrait(1224)) return 12;
    return 100;
}

void RetablitPoidsFrequence(Mot* mot)
{
    // Uses the same table as the reduction it reverses: 12 for trait 1224 alone, for instance, and
    // 100 for a reading without any of these traits.
    if (mot != nullptr) mot->DivisePoidsPourcent(PourcentagePoidsRarete(mot));
}

void AjustePoidsSelonFrequence(Analex& analex, Mot* mot)
{
    if (mot == nullptr) return;
    // The reading lists its neighbours.
    // The flag and trait tests come before the searches of the other tests.
    if (MotALexieListesCooc(mot) && EstRare(mot) && !MotEstLexie371Ou208SansDeterminant(mot) &&
        MotNomPropreMajusculeSiHomonyme(mot) &&
        (MotListe256TrouvePrecedent(mot) || MotListesCoocTrouventSuivant(mot))) {
        RetablitPoidsFrequence(mot);
        // The reading itself holds admitted lists and keeps its weight; the
        // others over its span that hold none lose a fifth of theirs.
        if (mot->ATrait(1129)) analex.AppliquePourcentageInclusSi(mot, &Rappel<&MotSansListesCoocAdmises>, nullptr, 80);
    } else if (MotEstListableParVoisin(mot) && (MotEstListeParSuivant256(mot) || MotEstListeParPrecedent(mot))) {
        // A neighbour lists the reading.
        if (EstRare(mot)) RetablitPoidsFrequence(mot);
    } else {
        // Without a link to a neighbour nothing changes, neither the reading nor its competitors.
        return;
    }
    // Reached from both branches, even when no weight was restored. A competitor already cut to 80
    // percent above is cut again here: from 100 to 80, then to about 60.
    analex.AppliquePourcentageInclus(mot, &RappelRelatif<&AutreLectureMemeCategorieHorsSorte>, nullptr, 75);
}

void RetablitPoidsSelonAccord(Analex& analex, Mot* mot)
{
    if (mot == nullptr || !(mot->ATrait(1223) || mot->ATrait(1224))) return;
    const Mot* determinant = analex.ChercheMotPrecedent(mot, &Rappel<&MotEstDeterminantCompatible>, nullptr, true);
    if (determinant == nullptr) return;
    const uint16_t genre = mot->DonneGenre();
    // The genders must be equal, not merely compatible: a determiner of gender 3 before a word of
    // gender 1 does not count, and two of gender 3 are refused as well.
    if (determinant->DonneGenre() != genre || genre == 3) return;
    // One competing reading without traits 1223 and 1224, of the same gender here or of another
    // category below, is enough to leave the weight as it is.
    if (analex.ChercheAutreLectureRelative(mot, &RappelRelatif<&AutreLectureMemeGenreSansTrait1223Ni1224>, nullptr,
                                           false) != nullptr)
        return;
    if (analex.ChercheAutreLectureRelative(mot, &RappelRelatif<&AutreLectureCategorieDifferenteSansTrait1223Ni1224>,
                                           nullptr, false) != nullptr)
        return;
    // Only a reading with no such rival gets here, and its weight is put back without going
    // through the percentage table.
    mot->RemetsPoids();
}
