#include "engine/diagnostics/FiltreRemarquesUsage.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The operations of the word and the node under their names here:
// Mot::AutreFormeARemarqueDUsage is Mot::MotAssocieATrait105A112Ou58,
// Mot::CommenceParMajuscule Mot::FormeCommenceParMajuscule,
// Mot::ATraitSemantiqueDUnSens Mot::ATraitSemantiqueQualifie with no
// qualifier.

namespace {

SArbre* NoeudDe(const typLien* lien)
{
    return lien != nullptr ? lien->monNoeud : nullptr;
}

Mot* TeteDe(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool EstLexie(const Mot* mot, uint16_t lexie)
{
    return mot != nullptr && mot->EstLexie(lexie);
}

uint8_t Genre(SArbre* noeud)
{
    uint8_t genre = 0;
    uint8_t nombre = 0;
    DonneServicesReglesPhrase().DonneGenreNombreNoeud(noeud, genre, nombre);
    return genre;
}

uint8_t Nombre(SArbre* noeud)
{
    uint8_t genre = 0;
    uint8_t nombre = 0;
    DonneServicesReglesPhrase().DonneGenreNombreNoeud(noeud, genre, nombre);
    return nombre;
}

bool EstDeCategorie(SArbre* noeud, uint16_t categorie)
{
    return noeud != nullptr && noeud->DonneCategorie() == categorie;
}

// A node of lexeme 478 or 1025 that opens the sentence alone with children
// of functions 35, 219 and 294 only, one of them at least not ignorable.
bool EstQuebecismeEnTeteSeul(SArbre* noeud, const Mot* tete)
{
    if (!EstLexie(tete, 478) && !EstLexie(tete, 1025)) return false;
    if (!noeud->EstEnDebutDePhrase()) return false;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr) return false;
    const typFils* entrees = porteur->DonneEntrees();
    bool significatif = false;
    for (int i = 0; i < porteur->DonneNbFils(); ++i) {
        const typFils& e = entrees[i];
        if (e.maFonction != 35 && e.maFonction != 219 && e.maFonction != 294) return false;
        if (!e.A(typFils::kIgnorable)) significatif = true;
    }
    return significatif;
}

// The codes the settings and the sentence decide, past the contexts that
// exclude every remark.
bool SelonCode(uint16_t code, bool sens, const typLien* lien)
{
    const _Reglages& reglages = DonneReglagesPredicats();
    SArbre* noeud = NoeudDe(lien);
    const Mot* tete = TeteDe(noeud);
    switch (code) {
        case 58:
        case 112:
        case 114:
        case 115:
        case 116:
        case 117:
        case 118:
        case 120:
        case 132:
        case 133:
        case 134:
        case 135:
        case 166: return true;
        case 105:
        case 106:
        case 109: return reglages.expressionsAnglaises.alerterAnglicismes != 0;
        case 110: return reglages.expressionsAnglaises.alerterAnglicismes != 0 && EstRegion3Francophone();
        case 107: return reglages.expressionsAnglaises.alerterCalques != 0;
        case 108: return reglages.expressionsAnglaises.alerterCalques != 0 && EstRegion3Francophone();
        case 111:
            if (tete != nullptr && tete->ATrait(2101) && reglages.tolerances.tolereSMTelQuel != 0) return false;
            return EstLexie(tete, 609) ? EstRegion3Francophone() : true;
        case 113: return EstLexie(tete, 663) ? Nombre(noeud) == 2 : true;
        case 136: {
            if (noeud != nullptr && EstQuebecismeEnTeteSeul(noeud, tete)) return false;
            SArbre* parent =
                lien != nullptr && lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
            if (EstLexie(tete, 377) && parent != nullptr) return !EstLexie(parent->DonneNoyau(), 344);
            return true;
        }
        case 150:
        case 151:
        case 152:
        case 153:
        case 154:
        case 159:
        case 161:
        case 162:
        case 163: return sens && EstAnglicismeDeSensPlausible(lien);
        case 160: return sens && reglages.auteur.nonFrancophone != 0 && EstAnglicismeDeSensPlausible(lien);
        case 164:
            if (EstLexie(tete, 1037) && !DeterminantEstCategorieArbre255(noeud)) return false;
            if (EstLexie(tete, 766)) return Genre(noeud) == 2 && Nombre(noeud) == 1;
            if (EstLexie(tete, 881)) return Nombre(noeud) == 2;
            return true;
        case 165: {
            SArbre* fils85 = EstLexie(tete, lexie::ministere) ? noeud->DonneFilsDroitDeFonction(85) : nullptr;
            if (fils85 == nullptr) return true;
            const Mot* mot = fils85->DonneNoyau();
            return mot == nullptr || !mot->FormeCommenceParMajuscule();
        }
        case 291:
        case 292:
        case 294:
        case 305: return sens && EstSansRestriction1191(noeud);
        case 303:
        case 304:
        case 306: return sens && reglages.majuscules.alerterMajusculesFacultatives != 0;
        default: return code >= 137 && code <= 149;
    }
}

}  // namespace

bool RemarqueDUsageEstASignalerSelon(uint16_t code, bool sens, uint8_t octet, const typLien* lien)
{
    if (code >= 122 && code <= 124) return true;
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    if (regles.EstLienExclu(lien, code)) return false;
    if (sens && regles.EstLienExcluSelonVoisins(lien, code, octet)) return false;
    if (code >= 307 && code <= 335) return true;
    const Mot* tete = TeteDe(NoeudDe(lien));
    if (tete != nullptr && tete->MotAssocieATrait105A112Ou58() && sens) return false;
    return SelonCode(code, sens, lien);
}

bool RemarqueDUsageEstASignaler(uint16_t code, const typLien* lien)
{
    return RemarqueDUsageEstASignalerSelon(code, false, 0, lien);
}

bool RemarqueDUsageDeSensEstASignaler(uint16_t code, const typLien* lien)
{
    return RemarqueDUsageEstASignalerSelon(code, true, 0, lien);
}

bool EstAnglicismeDeSensPlausible(const typLien* lien)
{
    SArbre* noeud = NoeudDe(lien);
    const Mot* tete = TeteDe(noeud);
    if (tete == nullptr) return true;
    // The word test before a node of lexeme 1091 and the node that an
    // adjective of lexeme 714 qualifies are not known here: those words keep
    // no anglicism of meaning rather than a doubtful one.
    if (tete->EstLexie(1091) || tete->EstLexie(714)) return false;
    SArbre* fils85 = noeud->DonneFilsDroitDeFonction(85);
    const Mot* tete85 = TeteDe(fils85);
    if (tete->EstLexie(522) && (noeud->DonneCategorie() == 391 || noeud->DonneFilsDroitDeFonction(193) != nullptr ||
                                (EstDeCategorie(fils85, 405) && tete85 != nullptr &&
                                 (tete85->ATraitSemantique(1847) || tete85->ATraitSemantiqueQualifie(1645, 0)))))
        return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (tete->EstLexie(833) && (NoyauEstLexie307Ou961OuCategorieDeClasse583(determinant) ||
                                noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr))
        return false;
    if (tete->EstLexie(942) && determinant != nullptr && determinant->DonneNoyau() != nullptr &&
        !determinant->DonneNoyau()->ATrait(1072))
        return false;
    if (tete->EstLexie(589) && EstDeCategorie(fils85, 405) && tete85 != nullptr && !tete85->ATraitSemantique(1831) &&
        !tete85->ATrait(372))
        return false;
    // The other reading over the node's span that an interjection's test asks
    // for is not known here either: the test stands on the complement alone.
    SArbre* fils91 = noeud->DonneFilsDroitDeFonction(91);
    if (tete->DonneCategorie() == 1 && fils91 != nullptr && EstCategorieDeClasse(fils91->DonneCategorie(), 634))
        return false;
    return true;
}

bool EstSansRestriction1191(SArbre* noeud)
{
    const Mot* tete = TeteDe(noeud);
    return tete == nullptr || !tete->ATrait(1191) || noeud->DonneFilsDroitDeFonction(125) == nullptr;
}

bool EstRegion3Francophone()
{
    const _Reglages& reglages = DonneReglagesPredicats();
    return reglages.auteur.nonFrancophone == 0 && reglages.auteur.region == 3;
}
