#include "engine/rules/admissions/ParticipeAdmis.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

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

bool EstParticipe(Mot* mot, void*)
{
    return mot != nullptr && mot->DonneCategorie() == kCategorieParticipe;
}

// A relative clause of «être» whose «que» is the attribute of its subject,
// right before a participle: «être» is that participle's auxiliary and the
// «que» a conjunction («chaque fois qu’un utilisateur est ajouté», «dès
// qu’il est parti»); read as a relative, the participle would be left
// alone.
bool QueAttributDevantParticipe(SArbre* noeud)
{
    const uint16_t c = noeud->DonneCategorie();
    if (c < kPremiereRelative || c > kDerniereRelative || !noeud->DonneNoyau()->EstLexie(lexie::etre)) return false;
    bool queAttribut = false;
    const typFils* e = noeud->DonneEntrees();
    for (int i = 0, nombre = noeud->DonneNbFils(); i < nombre; ++i) {
        SArbre* fils = e[i].monFils;
        queAttribut = queAttribut ||
                      (e[i].maFonction == fonction::attributDuSujet && fils != nullptr &&
                       fils->DonneNoyau() != nullptr && fils->DonneNoyau()->DonneCategorie() == kCategorieQueRelatif);
    }
    return queAttribut && noeud->ChercheMotSuivant(&EstParticipe, nullptr) != nullptr;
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
    if (noeud->DonneModes() == 0 || QueAttributDevantParticipe(noeud)) return false;
    if (noeud->EstFormeComposee()) return true;
    if (participe)
        return noeud->DonneCategorie() != kCategorieVerbe && noeud->DonneFilsDeFonction(fonction::sujet) == nullptr;
    return true;
}
