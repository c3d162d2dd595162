/*
 * Presents a word reading through the interface that the expression-form generator works with.
 * Simple questions go straight to the wrapped reading and get 0, false or an empty text when there
 * is none. Methods that build a form let the reading write into a local buffer, then copy what
 * fits into the caller's buffer and return the copied length. A search for another word goes
 * through the reading's own analyser, and the result is wrapped in a new adapter placed in the
 * caller's pool.
 */
#include "engine/words/MotExpressionMot.h"

#include <cstring>

#include "base/containers/Tas.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/words/Mot.h"

namespace {

// Copies a text into the caller's buffer, cut to its capacity; its length.
int CopieDansSortie(const char* texte, char* sortie, int capacite)
{
    // Without room for even the terminator nothing is written; in the other cases the output ends
    // with a zero byte.
    if (sortie == nullptr || capacite <= 0) return 0;
    if (texte == nullptr) {
        sortie[0] = 0;
        return 0;
    }
    int n = static_cast<int>(std::strlen(texte));
    // One byte is kept for the terminator: 10 bytes into a capacity of 8 gives 7 bytes and returns
    // 7, so the result does not tell a cut form from a whole one.
    if (n > capacite - 1) n = capacite - 1;
    std::memcpy(sortie, texte, static_cast<std::size_t>(n));
    sortie[n] = 0;
    return n;
}

}  // namespace

void* MotExpressionMot::operator new(std::size_t taille, Tas* tas)
{
    return tas->Alloue(taille);
}

int MotExpressionMot::DonneCategorie() const
{
    return monMot != nullptr ? monMot->DonneCategorie() : 0;
}

int MotExpressionMot::DonneGenre() const
{
    return monMot != nullptr ? monMot->DonneGenre() : 0;
}

int MotExpressionMot::DonneNombre() const
{
    return monMot != nullptr ? monMot->DonneNombre() : 0;
}

bool MotExpressionMot::EstNomOuAdjectifVariable() const
{
    return monMot != nullptr && monMot->EstNominalOrdinaire();
}

const char* MotExpressionMot::DonneFormeStockee() const
{
    const char* forme = monMot != nullptr ? monMot->DonneForme() : nullptr;
    return forme != nullptr ? forme : "";
}

int MotExpressionMot::DonneFormeVerbale(int indice, int mode, int genre, int nombre, unsigned short options,
                                        char* sortie, int capacite) const
{
    // A null text empties the caller's buffer, so stale content is not taken for a form.
    if (monMot == nullptr) return CopieDansSortie(nullptr, sortie, capacite);
    // The reading writes into a buffer of the size its text operations
    // expect; the caller gets what fits in its own.
    char tampon[Mot::kTailleTamponTexte] = {};
    int32_t longueur = 0;
    const char* forme =
        monMot->DonneFormeConjuguee(tampon, &longueur, static_cast<uint16_t>(mode), 0, 0, static_cast<uint16_t>(genre),
                                    static_cast<uint16_t>(nombre), indice, options);
    // The copy has to be made before returning, since the form may lie in the local buffer.
    return CopieDansSortie(forme, sortie, capacite);
}

int MotExpressionMot::DonneFormeFlechie(int genre, int nombre, unsigned short options, char* sortie, int capacite) const
{
    if (monMot == nullptr) return CopieDansSortie(nullptr, sortie, capacite);
    char tampon[Mot::kTailleTamponTexte] = {};
    const char* forme = monMot->DonneFormeFlechieNominale(1, static_cast<uint16_t>(genre),
                                                          static_cast<uint16_t>(nombre), 0, options, tampon);
    return CopieDansSortie(forme, sortie, capacite);
}

MotExpression* MotExpressionMot::ChercheMot(const char* texte, int longueur, int critere, intptr_t reference,
                                            int /*selecteur*/, Tas* tas) const
{
    if (monMot == nullptr || tas == nullptr || texte == nullptr || longueur < 0) return nullptr;
    ServicesAnalexLexie* analex = monMot->DonneAnalex();
    if (analex == nullptr) return nullptr;
    // The reference is narrowed to 32 bits here, so it must be a number that fits, not a pointer.
    Mot* trouve = analex->DonneMot(texte, longueur, static_cast<int32_t>(reference), critere);
    return trouve != nullptr ? new (tas) MotExpressionMot(trouve) : nullptr;
}

int MotExpressionMot::ConstruisPhraseVerbale(int, unsigned, unsigned short, const char*, int, char* sortie,
                                             int capacite) const
{
    // No verb phrase without the verb readings' conjugation.
    CopieDansSortie(nullptr, sortie, capacite);
    return 0;
}
