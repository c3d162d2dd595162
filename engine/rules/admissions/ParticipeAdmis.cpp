#include "engine/rules/admissions/ParticipeAdmis.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// The node category of a clause's verb, and the word category of a
// participle reading.
constexpr uint16_t kCategorieVerbe = 151;
constexpr uint16_t kCategorieParticipe = 205;
// The node categories of a relative clause, and the word category of the
// relative pronoun «que».
constexpr uint16_t kPremiereRelative = 489;
constexpr uint16_t kDerniereRelative = 493;
constexpr uint16_t kCategorieQueRelatif = 126;

// A relative clause whose «que» fills none of the two places a «que» can
// take in its clause (its direct object, the attribute of its subject).
bool QueSansPlace(SArbre* noeud)
{
    const typFils* e = noeud->DonneEntrees();
    for (int i = 0, nombre = noeud->DonneNbFils(); i < nombre; ++i) {
        SArbre* fils = e[i].monFils;
        if (fils == nullptr || fils->DonneNoyau() == nullptr ||
            fils->DonneNoyau()->DonneCategorie() != kCategorieQueRelatif)
            continue;
        if (e[i].maFonction != fonction::objetDirect && e[i].maFonction != fonction::attributDuSujet) return true;
    }
    return false;
}

}  // namespace

bool AdmetVerbeParticipeSelonCategorie(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (const Coordonnant* coordination = outils_noeud::CommeCoordination(noeud); coordination != nullptr)
        return coordination->TousCoordonnesSatisfont(&AdmetVerbeParticipeSelonCategorie);
    if (noeud->DonneNoyau() == nullptr) return false;
    const bool participe = noeud->DonneNoyau()->DonneCategorie() == kCategorieParticipe;
    if (!participe && !noeud->EstVerbe()) return true;
    if (noeud->DonneModes() == 0) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (c >= kPremiereRelative && c <= kDerniereRelative && QueSansPlace(noeud)) return false;
    if (noeud->EstFormeComposee()) return true;
    if (participe)
        return noeud->DonneCategorie() != kCategorieVerbe && noeud->DonneFilsDeFonction(fonction::sujet) == nullptr;
    return true;
}
