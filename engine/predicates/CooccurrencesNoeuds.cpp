/*
 * Judges whether two nodes can form a cooccurrence pair, and offers the small shape, gender and
 * person tests this needs. DonneRelationCooccurrence turns the collocate's category into a
 * relation code; RelationCooccurrenceAdmise uses such a code to choose how bare the nodes must be,
 * and VerifieConditionCooc to choose which agreement to check. Most shape tests come down to
 * EstNoyauNu, which walks the child entries. Gender and person are handled as bit masks, so 3
 * means both genders.
 */
#include "engine/predicates/CooccurrencesNoeuds.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

// Every child entry of the node that is not ignorable passes the test.
template <typename Test>
bool TousLesFils(SArbre* noeud, Test test)
{
    // A node with no child, or with ignorable ones only, passes whatever the test is. An adjective
    // with trait 996 and no children is thus a simple group.
    const typFils* e = noeud->DonneEntrees();
    for (int i = 0; i < noeud->DonneNbFils(); ++i)
        if (!e[i].A(typFils::kIgnorable) && !test(e[i])) return false;
    return true;
}

bool EstDeFonction(const typFils& e, std::initializer_list<uint16_t> fonctions)
{
    for (uint16_t f : fonctions)
        if (e.maFonction == f) return true;
    return false;
}

// The determiner of the collocate (its left child of function 110).
SArbre* Determinant(SArbre* noeud)
{
    return noeud->DonneFilsGaucheDeFonction(fonction::determinant);
}

bool EstNombreAvant(Mot* mot, void*)
{
    return MotEstNombre71OuCardinalHorsLexie1137(mot);
}

bool EstLexie763(Mot* mot, void*)
{
    return mot->EstLexie(763);
}

}  // namespace

bool EstCategorie90OuLexie726PrecedeEtAutreLexie763(SArbre* premier, SArbre* second)
{
    if (premier == nullptr || second == nullptr || second->DonneNoyau() == nullptr) return false;
    if (premier->DonneCategorie() != 90) {
        const Mot* mot = premier->DonneNoyau();
        // Category 90 is enough by itself; lexeme 726 also needs a number found before the node.
        // Either way the second node must still have the other reading 763.
        if (mot == nullptr || !mot->EstLexie(lexie::heure) ||
            premier->ChercheMotPrecedent(&EstNombreAvant, nullptr) == nullptr)
            return false;
    }
    return second->AAutreLectureMemeEtendue(&EstLexie763, nullptr);
}

bool RelationCooccurrenceAdmise(SArbre* base, SArbre* collocatif, uint16_t relation)
{
    if (base == nullptr || collocatif == nullptr) return false;
    // The node shape tests asked with the bool false: SansFils is
    // SansFilsSignificatif, SansFilsDroitHorsVirgule FilsDroitsTousMarques.
    switch (relation) {
        case 256: return base->SansFilsGauche(false) && collocatif->SansFilsDroit(false);
        case 274: return base->SansFilsSignificatif(false) && collocatif->SansFilsSignificatif(false);
        // Relation 255 has three outcomes: a collocate with trait 996 is decided here, the 90 or
        // 726 pair is refused, and anything else breaks out to the general test below.
        case 255: {
            const Mot* mot = collocatif->DonneNoyau();
            if (mot != nullptr && mot->ATrait(996))
                return base->SansFilsDroit(false) && collocatif->SansFilsSignificatif(false);
            if (EstCategorie90OuLexie726PrecedeEtAutreLexie763(base, collocatif)) return false;
            break;
        }
        default: break;
    }
    if (!base->SansFilsDroit(false)) {
        const Mot* mot = base->DonneNoyau();
        const uint16_t c = collocatif->DonneCategorie();
        const bool nom = mot != nullptr && (mot->DonneCategorie() == 45 || mot->DonneCategorie() == 68);
        // Right dependants are tolerated only under a noun. With a marked right child, a noun base
        // and a collocate of category 437 go on to the bareness test, while category 420 is
        // refused at once.
        if (!nom || c == 420 || c == 424 || !base->FilsDroitsTousMarques()) return false;
    }
    return EstNoyauNu(collocatif);
}

uint16_t DonneRelationCooccurrence(SArbre* collocatif, bool teteAGauche)
{
    if (collocatif == nullptr) return 0;
    switch (collocatif->DonneCategorie()) {
        case 45:
        case 68: return 274;
        case 51:
        case 208:
        case 73: return teteAGauche ? 255 : 256;
        case 390: return 268;
        case 391: return 264;
        case 405:
        case 407: {
            const Mot* noyau = collocatif->DonneNoyau();
            if (noyau != nullptr && noyau->DonneCategorie() == 68) return collocatif->ADeterminant() ? 267 : 269;
            // When the head word is not of category 68 the determiner plays no part, and the node
            // category alone decides.
            return collocatif->DonneCategorie() == 405 ? 269 : 267;
        }
        case 420: return 257;
        case 424: return 258;
        case 437: return collocatif->ADeterminant() ? 263 : 262;
        default: return 0;
    }
}

bool VerifieConditionCooc(SArbre* base, SArbre* collocatif, uint16_t relation, uint16_t condition, uint16_t drapeaux)
{
    if (condition == 0) return true;
    if (base == nullptr || collocatif == nullptr) return false;
    switch (condition) {
        case 2275:
        case 2276: {
            // The number of the collocate's determiner.
            // A vowel or "h" that allows elision (the starting letters the
            // determiner's form depends on): Mot::PermetElision.
            Mot* noyau = collocatif->DonneNoyau();
            const bool voyelle = noyau != nullptr && noyau->PermetElision();
            if (relation == 263 || relation == 267 || (relation == 264 && (collocatif->DonneGenre() == 2 || voyelle))) {
                SArbre* d = Determinant(collocatif);
                // The number is compared whole: 2275 wants 2 and 2276 wants 1, so a determiner
                // with number 3 fails both. A missing determiner fails as well.
                if (d == nullptr || d->DonneNombre() != (condition == 2275 ? 2 : 1)) return false;
            }
            // Relations that need no determiner check hold without one. So does 264 when the
            // collocate's gender is not exactly 2 and its head allows no elision.
            return true;
        }
        case 2244:
        case 2245: {
            // The gender of the collocate; a collocate of both genders reads
            // its determiner's.
            if (relation == 255 || relation == 256) return true;
            const uint16_t g = condition == 2245 ? 2 : 1;
            SArbre* porteur = collocatif;
            // A gender of 3 would satisfy both conditions, so the determiner is asked instead:
            // with a determiner of gender 1, 2244 holds and 2245 fails. Without a determiner the 3
            // stands and either condition passes.
            if (collocatif->DonneGenre() == 3)
                if (SArbre* d = Determinant(collocatif)) porteur = d;
            return (porteur->DonneGenre() & g) != 0;
        }
        case 2247:
        case 2248: return (base->DonneGenre() & (condition == 2248 ? 2 : 1)) != 0;
        case 2364: {
            // The kind of the collocate's determiner.
            SArbre* d = Determinant(collocatif);
            if (d == nullptr) return false;
            const Mot* mot = d->DonneNoyau();
            if (mot == nullptr) return false;
            // The flag bits are alternatives, and one match is enough: flags 5 accept trait 1066
            // or 1064. With flags 0x100, trait 1072 passes for any number but 1068 only for number
            // 2.
            if ((drapeaux & 4) && mot->ATrait(1066)) return true;
            if ((drapeaux & 1) && mot->ATrait(1064)) return true;
            if ((drapeaux & 0x20) && d->DonneCategorie() == 255) return true;
            if ((drapeaux & 0x100) == 0) return false;
            if (mot->ATrait(1072)) return true;
            if (mot->ATrait(1068)) return d->DonneNombre() == 2;
            return false;
        }
        default: return true;
    }
}

bool ArbrePeutEtreDeGenre(uint16_t genre, SArbre* noeud)
{
    return noeud != nullptr && (noeud->DonneGenre() & genre) != 0;
}

bool EstGroupeAdjectifSimple(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneCategorie() != 51) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (mot == nullptr) return false;
    if (mot->ATrait(996) && TousLesFils(noeud, [](const typFils& e) { return e.maFonction == 157; })) return true;
    // A head with trait 996 whose children fail the first test still gets this second chance
    // through semantic trait 1547.
    return mot->ATraitSemantiqueQualifie(1547, 0) && TousLesFils(noeud, [](const typFils& e) {
               return EstDeFonction(e, {15, 192});
           });
}

bool EstNoyauNu(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // This must come before the child tests: a simple adjective group may have a right child 15 or
    // 192, which the list for right children below would refuse.
    if (EstGroupeAdjectifSimple(noeud)) return true;
    const Mot* mot = noeud->DonneNoyau();
    const bool lexie410Ou407 = mot != nullptr && (mot->EstLexie(410) || mot->EstLexie(lexie::an));
    return TousLesFils(noeud, [lexie410Ou407](const typFils& e) {
        if (e.A(typFils::kMarque)) return true;
        if (e.A(typFils::kGauche)) return EstDeFonction(e, {23, 110, 223, 224, 227, 295});
        return e.maFonction == 294 || (lexie410Ou407 && e.maFonction == 41);
    });
}

bool NoyauEstLexie410Ou407(SArbre* noeud, bool* trouve)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || !(mot->EstLexie(410) || mot->EstLexie(lexie::an))) return false;
    if (trouve != nullptr) *trouve = true;
    return true;
}

bool PhraseCouranteMarquee()
{
    const Analyseur* a = DonneAnalyseurCourant();
    return a != nullptr && a->DonneDrapeauPhrase() != 0 && a->DonneCompteurPhrase() > 0;
}

bool PondereA85SiFaux(SArbre* /*a*/, SArbre* /*b*/, bool faux, bool applique)
{
    if (!faux) PondereCandidat(85, applique);
    return true;
}

bool ALaPersonne(uint32_t personne, SArbre* n)
{
    if (n == nullptr) return false;
    const uint16_t bit = personne == 3 ? 4 : personne == 2 ? 2 : 1;
    // The mask may hold several persons: 6 answers true for persons 2 and 3, and false for 1.
    return (n->DonnePersonnes() & bit) != 0;
}
