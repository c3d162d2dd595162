#pragma once
// A diagnostic context: the message that a rule composes before it files a
// detection, and the words, nodes and long texts that the message refers to.
// In the message, byte 7 followed by a form code stands for the next
// referenced word or node, and byte 8 for the next long text; the references
// are kept in the order of those control bytes. Filing a detection moves the
// message and its references out of the context and leaves it empty.

#include <cstdint>

#include "base/containers/Liste.h"
#include "base/text/TamponMemoire.h"

class Mot;
class Tas;
struct typMessageAMorceaux;

class typContexte {
public:
    static constexpr char kMarqueMot = 7;
    static constexpr char kMarqueTexteLong = 8;

    typContexte();
    typContexte(const typContexte&) = delete;
    typContexte& operator=(const typContexte&) = delete;

    bdx::TamponMemoire& DonneTampon() { return monTampon; }
    const bdx::TamponMemoire& DonneTampon() const { return monTampon; }
    Liste& DonneReferences() { return mesReferences; }
    const Liste& DonneReferences() const { return mesReferences; }

    // Appends a literal (8-bit, NUL-ended; null appends nothing).
    void AjouteTexte(const char* texte);
    // Appends a reference to a word (or a node) shown in a form code; the
    // code must be non-zero (it would end the message), else nothing is
    // appended and the answer is false.
    bool AjouteMot(const void* mot, uint8_t codeForme);
    // Appends a long text kept apart (its marker and its reference); null
    // appends nothing.
    void AjouteTexteLong(const char* texte);
    // Empties the message and the references.
    void Vide();

    // The message packed with its long texts as segments (the words' control
    // bytes stay in the text), after the prefix record when one is given. The
    // context is not changed.
    typMessageAMorceaux* CreeMessageAMorceaux(Tas* tas, const typMessageAMorceaux* prefixe);

private:
    bdx::TamponMemoire monTampon;
    Liste mesReferences;
};

// Copies the message and the references of a context into another (the
// destination's own are replaced).
void CopieContexte(typContexte& destination, const typContexte& source);
