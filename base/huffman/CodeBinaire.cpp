/*
 * Keeps a code word together with its cut into writing pieces, made on the first DonneMorceaux.
 * The atomic flag jeSuisDecoupe tells whether mesMorceaux matches the current value: Mets lowers
 * it, the cutting raises it, and copies take it along with the pieces.
 */
#include "base/huffman/CodeBinaire.h"

#include <mutex>

namespace {

// Serialises the first cutting of any code: it happens once per code, so a
// single lock for all of them costs nothing afterwards.
std::mutex& MutexDecoupage()
{
    static std::mutex m;
    return m;
}

}  // namespace

CodeBinaire::CodeBinaire(const CodeBinaire& autre)
    : maValeur(autre.maValeur),
      maLongueur(autre.maLongueur),
      mesMorceaux(autre.mesMorceaux),
      jeSuisDecoupe(autre.jeSuisDecoupe.load(std::memory_order_acquire))
{}

CodeBinaire& CodeBinaire::operator=(const CodeBinaire& autre)
{
    if (this != &autre) {
        maValeur = autre.maValeur;
        maLongueur = autre.maLongueur;
        mesMorceaux = autre.mesMorceaux;
        jeSuisDecoupe.store(autre.jeSuisDecoupe.load(std::memory_order_acquire), std::memory_order_release);
    }
    return *this;
}

void CodeBinaire::Mets(int32_t valeur, uint8_t longueur)
{
    maValeur = valeur;
    maLongueur = longueur;
    mesMorceaux = bdx::ListeT<CodeBinaire>(16);
    jeSuisDecoupe.store(false, std::memory_order_release);
}

const bdx::ListeT<CodeBinaire>& CodeBinaire::DonneMorceaux() const
{
    if (jeSuisDecoupe.load(std::memory_order_acquire)) return mesMorceaux;
    std::lock_guard<std::mutex> verrou(MutexDecoupage());
    // Asked again under the lock, since another thread may have cut the code while this one
    // waited.
    if (!jeSuisDecoupe.load(std::memory_order_relaxed)) {
        bdx::ListeT<CodeBinaire> morceaux(16);
        const uint32_t bits = static_cast<uint32_t>(maValeur);
        int reste = maLongueur;
        // A 12-bit code 0xABC gives the piece 0xAB of 8 bits, then 0xC of 4 bits.
        while (reste >= 8) {
            reste -= 8;
            morceaux.AjouteFin(CodeBinaire(static_cast<int32_t>((bits >> reste) & 0xFFu), 8));
        }
        const uint32_t masque = reste == 0 ? 0u : (0xFFu >> (8 - reste));
        morceaux.AjouteFin(CodeBinaire(static_cast<int32_t>(bits & masque), static_cast<uint8_t>(reste)));
        mesMorceaux = morceaux;
        // Raised only after the list is stored, so a reader that sees true without taking the lock
        // also sees the whole list.
        jeSuisDecoupe.store(true, std::memory_order_release);
    }
    return mesMorceaux;
}
