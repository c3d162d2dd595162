#include "engine/parse/Anaphore.h"

#include "base/containers/Liste.h"
#include "engine/parse/Antecedent.h"

Anaphore::Anaphore(Antecedent* lAntecedent, bool lePossede, std::int32_t laDistance, std::uint8_t lesDetections,
                   std::uint8_t leGenre, std::uint8_t leNombre, std::uint8_t lExclue, std::uint8_t laRejetee,
                   std::uint8_t genreVu, std::uint8_t nombreVu, std::uint8_t laCooccurrence,
                   std::uint8_t leNombreDuPronom, std::uint8_t laMarque)
    : antecedent(lAntecedent),
      distance(laDistance),
      apresDetections(lesDetections),
      regleGenre(leGenre),
      regleNombre(leNombre),
      exclue(lExclue),
      rejetee(laRejetee),
      accordGenreVu(genreVu),
      accordNombreVu(nombreVu),
      cooccurrence(laCooccurrence),
      nombreDuPronom(leNombreDuPronom),
      marqueSupplementaire(laMarque),
      possede(lePossede ? 1 : 0)
{}

Anaphore::Anaphore(std::uint64_t drapeaux, std::uint16_t categorieMot, std::uint32_t noMot, std::uint8_t genre,
                   std::uint8_t nombre, std::uint8_t personne, const char* texteSecond, const char* texte,
                   SArbre* arbre, CellulePhrase* cellule, std::int32_t rangOccurrence)
    : antecedent(new Antecedent(drapeaux, categorieMot, noMot, genre, nombre, personne, texteSecond, texte, arbre,
                                cellule, rangOccurrence)),
      noeud(arbre),
      possede(1)
{}

Anaphore::~Anaphore()
{
    if (possede) delete antecedent;
}

SArbre* Anaphore::DonneArbre()
{
    if (antecedent == nullptr || antecedent->ADrapeau(Antecedent::kSpeciale)) return nullptr;
    return noeud;
}

bool Anaphore::CooccurrenceConnue(bool& trouvee) const
{
    if (cooccurrence == 2) {
        trouvee = true;
        return true;
    }
    if (cooccurrence == 1) trouvee = false;
    return false;
}

void VideAnaphores(Liste* liste)
{
    if (liste == nullptr) return;
    for (Cellule* c = liste->Debut; c; c = c->suivant) delete static_cast<Anaphore*>(c->donnee);
    liste->Vide();
}

// Neutral until built.
void DetermineSorte(Anaphore*, SArbre*) {}

bool PrecedeCandidat(const Anaphore*, const Anaphore*, std::int32_t)
{
    return false;
}

bool PrecedeParDistance(const Anaphore*, const Anaphore*, std::int32_t)
{
    return false;
}

char* DonneTexteNoeud(SArbre*, CellulePhrase*, std::int32_t*, bool)
{
    return nullptr;
}

Anaphore* CreeAnaphoreDeNoeud(SArbre*, CellulePhrase*)
{
    return nullptr;
}

Anaphore* CreeAnaphoreCoordonnee(Anaphore*, Anaphore*, CellulePhrase*)
{
    return nullptr;
}
