/*
 * Collects a message in a byte buffer and, beside it, the objects its control bytes refer to.
 * Words and long texts share one reference list, so a reader must walk the control bytes and the
 * list together. CreeMessageAMorceaux does this to pick out the long texts and pack them as
 * segments.
 */
#include "engine/words/typContexte.h"

#include <cstring>

#include "base/containers/Cellule.h"
#include "base/containers/Tas.h"
#include "engine/words/typMessageAMorceaux.h"

typContexte::typContexte() : monTampon(256) {}

void typContexte::AjouteTexte(const char* texte)
{
    if (texte != nullptr) monTampon.Mets(texte, std::strlen(texte));
}

bool typContexte::AjouteMot(const void* mot, uint8_t codeForme)
{
    if (codeForme == 0) return false;
    monTampon.Mets(static_cast<unsigned char>(kMarqueMot));
    monTampon.Mets(codeForme);
    // A null word is listed too: each marker needs its entry, or later references would shift.
    mesReferences.AjouteFin(const_cast<void*>(mot));
    return true;
}

void typContexte::AjouteTexteLong(const char* texte)
{
    if (texte == nullptr) return;
    monTampon.Mets(static_cast<unsigned char>(kMarqueTexteLong));
    mesReferences.AjouteFin(const_cast<char*>(texte));
}

void typContexte::Vide()
{
    monTampon.Vide();
    mesReferences.Vide();
}

typMessageAMorceaux* typContexte::CreeMessageAMorceaux(Tas* tas, const typMessageAMorceaux* prefixe)
{
    if (tas == nullptr) return nullptr;
    const char* octets = reinterpret_cast<const char*>(monTampon.DonneDonnees());
    const auto taille = static_cast<uint64_t>(monTampon.DonneTaille());
    char* texte = tas->CopieChaine(octets != nullptr ? octets : "", octets != nullptr ? taille : 0);
    // The long texts among the references: walk the control bytes in order.
    Liste morceaux(tas);
    Cellule* reference = mesReferences.Debut;
    for (uint64_t i = 0; i < taille; ++i) {
        if (texte[i] == kMarqueMot) {
            // Stepped over so that this walk does not take a form code of 7 or 8 for a marker.
            ++i;  // the form code
            if (reference != nullptr) reference = reference->suivant;
        } else if (texte[i] == kMarqueTexteLong) {
            // With bytes 7, 2, 8 and references A, B, the word marker passes A and the long text
            // takes B. If the references run out, a null segment holds the place.
            morceaux.AjouteFin(reference != nullptr ? reference->donnee : nullptr);
            if (reference != nullptr) reference = reference->suivant;
        }
    }
    return typMessageAMorceaux::Cree(&morceaux, morceaux.Grandeur, texte, tas, prefixe);
}

void CopieContexte(typContexte& destination, const typContexte& source)
{
    // Emptying the destination first would destroy the source if they were the same context.
    if (&destination == &source) return;
    destination.Vide();
    const unsigned char* octets = source.DonneTampon().DonneDonnees();
    if (octets != nullptr)
        destination.DonneTampon().Mets(octets, static_cast<unsigned long>(source.DonneTampon().DonneTaille()));
    destination.DonneReferences().AjouteFin(source.DonneReferences());
}
