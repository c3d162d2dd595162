#pragma once
// A diagnostic context: the message that a rule composes before it files a
// detection, and the words, nodes and long texts that the message refers to.
// In the message, byte 7 followed by a form code stands for the next
// referenced word or node (or the value 1, the word that receives the
// detection), and byte 8 for the next long text; the references are kept in
// the order of those control bytes, and are only pointers: the context owns
// neither the words nor the nodes. Filing a detection moves the message and
// its references out of the context and leaves it empty.

#include <cstdint>

#include "base/containers/Liste.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/typContexteDirect.h"

class Mot;
class Tas;
struct typMessageAMorceaux;

class typContexte : public typContexteDirect {
public:
    static constexpr char kMarqueMot = kCarMotDesigne;
    static constexpr char kMarqueTexteLong = kCarTexteLong;

    // The labels of remark kinds, which are also the class names of the
    // detections in the display: 0 marks an invalid kind, 209 is empty.
    static constexpr int kNbEtiquettesRemarques = 210;
    static const char* const TableEtiquettesRemarques[kNbEtiquettesRemarques];
    // The label of a kind or class (Mac Roman); null outside the table.
    static const char* DonneEtiquetteRemarque(int sorte);

    typContexte();
    ~typContexte() override;

    Liste& DonneReferences() { return mesReferences; }
    const Liste& DonneReferences() const { return mesReferences; }

    // Designates a word, a node or the value 1: appends byte 7 and the
    // reference; the caller then appends the form code (AjouteCode).
    typContexte& AjouteMot(const void* reference);
    // The same followed by the form code; the code must be non-zero (it
    // would end the message), else nothing is appended and the answer is
    // false.
    bool AjouteMot(const void* reference, uint8_t codeForme);
    // Appends a long text kept apart (its marker and its reference); null
    // appends nothing.
    void AjouteTexteLong(const char* texte);
    // Appends the other context's text, then its references (null:
    // nothing); the other keeps its content.
    typContexte& AjouteContexte(const typContexte* autre);
    // Empties the message and the references.
    void Vide();

    // The message packed with its long texts as segments (the words' control
    // bytes stay in the text), after the prefix record when one is given. The
    // context is not changed.
    typMessageAMorceaux* CreeMessageAMorceaux(Tas* tas, const typMessageAMorceaux* prefixe);

private:
    Liste mesReferences;
};

// Appends the source's message and references to the destination's (null
// source: nothing).
void CopieContexte(typContexte& destination, const typContexte* source);
