/*
 * Builds a message in a growing byte buffer and remembers at most one designated word waiting to
 * be written. DesigneMot sets that word, then either AjouteCode clears it by appending a raw code
 * or EcrisMotDesigne hands it to a writer function. The writer is process-wide and installed
 * separately, so this code does not depend on how words are rendered.
 */
#include "engine/words/contexte/typContexteDirect.h"

#include <atomic>
#include <cstring>

#include "engine/lexicon/Installations.h"
#include "engine/words/contexte/EtatEcritureMots.h"

namespace {

// Null until a writer is installed; EcrisMotDesigne then adds no text.
std::atomic<EcrivainMotDesigne> gEcrivain{nullptr};

}  // namespace

void InstalleEcrivainMotDesigne(EcrivainMotDesigne ecrivain)
{
    NoteInstallation("InstalleEcrivainMotDesigne", ecrivain != nullptr);
    // Release here pairs with the acquire load in DonneEcrivainMotDesigne: a thread that sees the
    // pointer also sees what the installing thread wrote before storing it.
    gEcrivain.store(ecrivain, std::memory_order_release);
}

EcrivainMotDesigne DonneEcrivainMotDesigne()
{
    return gEcrivain.load(std::memory_order_acquire);
}

typContexteDirect::typContexteDirect() : monTampon(kCapaciteInitiale) {}

typContexteDirect::~typContexteDirect() = default;

void typContexteDirect::AjouteOctets(const char* octets, long n)
{
    // The sign is checked before the conversion, since a negative count would become a huge
    // unsigned one.
    if (octets != nullptr && n > 0) monTampon.Mets(octets, static_cast<unsigned long>(n));
}

typContexteDirect& typContexteDirect::AjouteTexte(const char* texte)
{
    if (texte != nullptr) AjouteOctets(texte, static_cast<long>(std::strlen(texte)));
    return *this;
}

typContexteDirect& typContexteDirect::AjouteChaine(const char* texte)
{
    return AjouteTexte(texte);
}

typContexteDirect& typContexteDirect::AjouteCode(uint8_t octet)
{
    monTampon.Mets(octet);
    // The code completes the pending designation, so a later EcrisMotDesigne does nothing.
    monMotEnAttente = false;
    return *this;
}

typContexteDirect& typContexteDirect::DesigneMot(const void* reference)
{
    // Adds no byte to the message; a second call before the word is written replaces the first.
    monMotDesigne = reference;
    monMotEnAttente = true;
    return *this;
}

typContexteDirect& typContexteDirect::EcrisMotDesigne(uint8_t code)
{
    if (!monMotEnAttente) return *this;
    // Cleared before the writer is looked up, so the designation is used up even when none is
    // installed, and a second call writes nothing.
    monMotEnAttente = false;
    if (EcrivainMotDesigne ecrivain = DonneEcrivainMotDesigne()) {
        // A fresh state for each call, so no separator or gap mark carries over from the previous
        // designated word.
        EtatEcritureMots etat;
        ecrivain(monTampon, code, monMotDesigne, monEmphase, etat);
    }
    return *this;
}

typContexteDirect& typContexteDirect::AjouteTexteDe(const typContexteDirect* autre)
{
    // The buffer keeps a source inside its own storage readable while it
    // grows, so a builder may append its own text.
    if (autre != nullptr)
        AjouteOctets(reinterpret_cast<const char*>(autre->monTampon.DonneDonnees()), autre->DonneLongueur());
    return *this;
}

const char* typContexteDirect::DonneTexte()
{
    const long n = monTampon.DonneTaille();
    // Makes room for the terminator: a full buffer of 8 bytes asks for 9.
    if (monTampon.DonneCapacite() <= n) monTampon.Agrandir(static_cast<unsigned long>(n) + 1);
    unsigned char* octets = monTampon.DonneDonnees();
    // The NUL lies past the counted size, so DonneLongueur is unaffected and the next append
    // overwrites it. The returned pointer is therefore good only until the message is changed.
    octets[n] = 0;
    return reinterpret_cast<const char*>(octets);
}
