#include "engine/predicates/NoeudsDependantsEtDeterminants.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"

// The queries under their names here: Mot::AMarque0 is Mot::AEtatBit0,
// SArbre::SansFils is SArbre::SansFilsSignificatif.

namespace {

using outils_noeud::ATrait;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

bool Preposition(Mot* mot, void*)
{
    return MotEstPreposition5(mot);
}

// Of node category 51 or 208 and without right children.
bool AdjectifSansFilsDroit(SArbre* noeud)
{
    return noeud != nullptr && (noeud->DonneCategorie() == 51 || noeud->DonneCategorie() == 208) &&
           noeud->SansFilsDroit(false);
}

}  // namespace

bool NoyauEstLexie508AvecDeterminantContigu(SArbre* noeud)
{
    if (!EstLexie(noeud, 508)) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(110);
    return EstDeterminantATrait1064Singulier(det) && Contigus(det, noeud);
}

bool NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(SArbre* noeud)
{
    if (!EstLexie(noeud, 407) && !EstLexie(noeud, 237)) return false;
    SArbre* complement = noeud->DonneFilsGaucheDeFonction(197);
    SArbre* quantite = complement != nullptr ? complement->DonneFilsGaucheDeFonction(232) : nullptr;
    if ((!EstLexie(quantite, 234) && !EstLexie(quantite, 277)) || quantite->DonneCategorie() != 331) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(110);
    return NoyauATrait1066EtNombre(det, 2) || Trait1066EtNombreMarque0PrecedeDePreposition(det, 1);
}

bool Trait1066EtNombreMarque0PrecedeDePreposition(SArbre* noeud, uint16_t nombre)
{
    if (!NoyauATrait1066EtNombre(noeud, nombre) || !noeud->DonneNoyau()->AEtatBit0()) return false;
    return Contigus(noeud->DonneFilsGaucheDeFonction(224), noeud) ||
           noeud->ChercheMotPrecedent(&Preposition, nullptr) != nullptr;
}

bool DeterminantPlurielSimpleATrait1064OuMarque0(SArbre* noeud, bool tousLesFils)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* det = nullptr;
    if (tousLesFils) {
        if (!noeud->FonctionsFilsParmi(&det, nullptr, false, 110, 227)) return false;
    } else if (!noeud->FonctionsFilsGauchesParmi(&det, nullptr, false, 110, 227, 85)) {
        if (ChercheLectureSuivante(noeud->DonneNoyau(), &Rappel<&MotEstVirgule>, false) == nullptr) return false;
        // The scan stopped at the unlisted child: the determiner is the
        // first left child of its function.
        if (det == nullptr) det = noeud->DonneFilsGaucheDeFonction(110);
    }
    if (det == nullptr || det->DonneNombre() != 2 || det->EstCoordination() || !det->SansFilsSignificatif(false))
        return false;
    if (ATrait(det, 1064)) return true;
    return noeud->DonneFilsGaucheDeFonction(227) != nullptr && det->DonneNoyau()->AEtatBit0();
}

bool NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(SArbre* noeud)
{
    if (!EstLexie(noeud, 726)) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(110);
    if (!ATrait(det, 1066) || det->DonneNombre() != 2) return false;
    SArbre* cardinal = noeud->DonneFilsGaucheDeFonction(197);
    return cardinal != nullptr && cardinal->EstCardinalPluriel() && cardinal->DonneValeurCardinal() == 35;
}

bool NoyauEstLexie696AvecOrdinalEtDeterminant1064(SArbre* noeud, bool valeur2)
{
    if (!EstLexie(noeud, 696) || !noeud->SansFilsDroit(true)) return false;
    SArbre* ordinal = noeud->DonneFilsGaucheDeFonction(138);
    if (!EstCategorie(ordinal, 73)) return false;
    if (valeur2 && ordinal->DonneValeurCardinal() != 2) return false;
    return ATrait(noeud->DonneFilsGaucheDeFonction(110), 1064);
}

bool DeterminantCompatibleAvecNoyauDeNombre(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* det = noeud->DonneFilsGaucheDeFonction(110);
    if (det == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (mot->ATrait(1419)) {
        if (NoyauATrait1066Ou1064Singulier(det)) return true;
        if ((det->DonneNombre() & 2) == 0) return false;
        return ATrait(det, 1064) || ATrait(det, 1066) || EstLexie(det, 307) || EstLexie(det, 961);
    }
    if (!mot->EstLexie(871) && !mot->EstLexie(1007) && !mot->EstLexie(1108)) {
        if (NoyauATrait1166OuEstFraction(noeud))
            return NoyauATrait1066Ou1064Singulier(det) || NoyauATrait1336OuLexie974Ou975AvecDeterminantArbre71(noeud);
        if (!mot->ATrait(1195)) {
            if (!mot->ATrait(2040)) return EstDeterminantATrait1064Singulier(det);
            return !ATrait(det, 1066) && !ATrait(det, 1072);
        }
        if (EstDeterminantATrait1064Singulier(det)) return true;
        if (!NoyauATrait1066EtNombre(det, 1)) return false;
        return mot->ATrait(2102) || mot->ATrait(2103) || mot->ATrait(2104);
    }
    if (!NoyauATrait1066Ou1064Singulier(det)) return false;
    if (!mot->ATrait(1375)) return true;
    SArbre* gauche = noeud->DonneFilsGaucheDeFonction(138);
    SArbre* droite = noeud->DonneFilsDroitDeFonction(137);
    if ((gauche != nullptr) == (droite != nullptr)) return false;
    return AdjectifSansFilsDroit(gauche != nullptr ? gauche : droite);
}

bool NoyauASemantique1711AvecFils110_197_116(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    SArbre* c197 = noeud->DonneFilsGaucheDeFonction(197);
    SArbre* c116 = noeud->DonneFilsGaucheDeFonction(116);
    if (!noeud->DonneNoyau()->ATraitSemantique(1711)) return false;
    SArbre* det = nullptr;
    SArbre* c137 = nullptr;
    if (!noeud->FonctionsFilsGauchesParmi(&det, nullptr, true, 110, 197, 116) ||
        !noeud->FonctionsFilsDroitsParmi(&c137, nullptr, true, 137, 41))
        return false;
    if (c137 != nullptr) {
        if (!NoyauEstLexie150Ou996(c137) && !EstLexie(c137, 1092) && !EstLexie(c137, 981)) return false;
        if (noeud->DonneFilsDroitDeFonction(41) != nullptr) return false;
    }
    if (det == nullptr) return c116 != nullptr;
    if (EstCategorie(det, 53) && (c197 != nullptr || c116 != nullptr) && (ATrait(det, 1066) || ATrait(det, 1068)) &&
        (det->DonneNombre() == 1 || (c197 != nullptr && c197->EstCoordination())))
        return true;
    return EstCategorie(det, 69) || EstCategorie(det, 71);
}
