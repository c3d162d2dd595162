#include "engine/lexicon/Niveau12DeTRIE.h"

void Niveau12DeTRIE::MetsTrieUsager(const unsigned char* noeuds, uint32_t tailleNoeuds,
                                    const unsigned char* enregistrements, uint32_t tailleEnregistrements)
{
    mesNoeuds = noeuds;
    maTailleNoeuds = noeuds == nullptr ? 0 : tailleNoeuds;
    mesEnregistrements = enregistrements;
    maTailleEnregistrements = enregistrements == nullptr ? 0 : tailleEnregistrements;
}

bool Niveau12DeTRIE::PremierMot(int position, uint32_t* mot) const
{
    if (mesEnregistrements == nullptr || position < 0 ||
        static_cast<uint64_t>(position) + 4 > maTailleEnregistrements) {
        return false;
    }
    const unsigned char* p = mesEnregistrements + position;
    *mot = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    return true;
}

int Niveau12DeTRIE::LisCategorie(int* position, int* valeur, bool* drapeau) const
{
    uint32_t mot = 0;
    if (!PremierMot(*position, &mot) || mesCategories == nullptr) return -1;
    if (valeur != nullptr) *valeur = 0;
    if (drapeau != nullptr) *drapeau = false;
    return mesCategories[mot & 15];
}

uint32_t Niveau12DeTRIE::LisValeurCodee(int* position, int /*mode*/) const
{
    uint32_t mot = 0;
    return PremierMot(*position, &mot) ? mot : 0;
}
