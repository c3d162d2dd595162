/*
 * Composes a message whose control bytes stand for words and long texts, and keeps the matching
 * pointers in a parallel list. Bytes and pointers are paired by order alone, so each method that
 * adds a marker also adds its reference. CreeMessageAMorceaux later replays the bytes against the
 * list to pull out the long texts.
 */
#include "engine/words/contexte/typContexte.h"

#include <cstring>

#include "base/containers/Cellule.h"
#include "base/containers/Tas.h"
#include "engine/words/contexte/typMessageAMorceaux.h"

typContexte::typContexte() = default;

typContexte::~typContexte()
{
    mesReferences.Vide();
}

typContexte& typContexte::AjouteMot(const void* reference)
{
    monMotDesigne = reference;
    // The next byte appended must be the form code, through AjouteCode: the walk in
    // CreeMessageAMorceaux skips whatever follows this marker.
    monTampon.Mets(static_cast<unsigned char>(kCarMotDesigne));
    mesReferences.AjouteFin(const_cast<void*>(reference));
    monMotEnAttente = true;
    return *this;
}

bool typContexte::AjouteMot(const void* reference, uint8_t codeForme)
{
    // Refused before anything is written, so that no marker is left without its code.
    if (codeForme == 0) return false;
    AjouteMot(reference);
    AjouteCode(codeForme);
    return true;
}

void typContexte::AjouteTexteLong(const char* texte)
{
    // Returning before the marker keeps markers and references equal in number. The pointer itself
    // is stored, so the text must outlive its use through this context.
    if (texte == nullptr) return;
    monTampon.Mets(static_cast<unsigned char>(kCarTexteLong));
    mesReferences.AjouteFin(const_cast<char*>(texte));
}

typContexte& typContexte::AjouteContexte(const typContexte* autre)
{
    if (autre == nullptr) return *this;
    AjouteTexteDe(autre);
    if (autre == this) {
        // Its own references, as many as there were.
        const int n = mesReferences.Grandeur;
        // The count is taken before the loop because the list grows while it is walked: two
        // references become four, whereas running to the end of the list would never finish.
        Cellule* c = mesReferences.Debut;
        for (int i = 0; i < n && c != nullptr; ++i, c = c->suivant) mesReferences.AjouteFin(c->donnee);
    } else {
        for (Cellule* c = autre->mesReferences.Debut; c != nullptr; c = c->suivant) mesReferences.AjouteFin(c->donnee);
    }
    return *this;
}

void typContexte::Vide()
{
    monTampon.Vide();
    mesReferences.Vide();
    // A word designated before the call can no longer be written by EcrisMotDesigne.
    monMotEnAttente = false;
}

typMessageAMorceaux* typContexte::CreeMessageAMorceaux(Tas* tas, const typMessageAMorceaux* prefixe)
{
    if (tas == nullptr) return nullptr;
    const char* octets = reinterpret_cast<const char*>(monTampon.DonneDonnees());
    const auto taille = static_cast<uint64_t>(monTampon.DonneTaille());
    // The length is passed explicitly since the buffer holds no terminator of its own; an absent
    // buffer gives an empty string.
    char* texte = tas->CopieChaine(octets != nullptr ? octets : "", octets != nullptr ? taille : 0);
    // The long texts among the references: walk the control bytes in order.
    Liste morceaux(tas);
    Cellule* reference = mesReferences.Debut;
    for (uint64_t i = 0; i < taille; ++i) {
        if (texte[i] == kMarqueMot) {
            // The code has to be skipped because it may equal a marker: in bytes 7, 8, 8 the first
            // 8 is a form code and the second a long text. The word's reference is passed over at
            // the same time to stay in step.
            ++i;  // the form code
            if (reference != nullptr) reference = reference->suivant;
        } else if (texte[i] == kMarqueTexteLong) {
            // If the references run out, a null segment still holds the place, so segments match
            // the markers one for one.
            morceaux.AjouteFin(reference != nullptr ? reference->donnee : nullptr);
            if (reference != nullptr) reference = reference->suivant;
        }
    }
    return typMessageAMorceaux::Cree(&morceaux, morceaux.Grandeur, texte, tas, prefixe);
}

void CopieContexte(typContexte& destination, const typContexte* source)
{
    destination.AjouteContexte(source);
}
