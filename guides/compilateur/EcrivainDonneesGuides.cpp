/*
 * Serialises article descriptions and the word index into one byte vector made of three
 * consecutive sections. Numbers are stored as compact integers and strings as a length followed by
 * bytes. Words go to the automaton and their occurrences to an indexed section in the same loop,
 * so that a word's rank is also its record number.
 */
#include "guides/compilateur/EcrivainDonneesGuides.h"

#include <stdexcept>

#include "base/io/EcrivainAutomateAcycliqueMin.h"
#include "base/io/FichierIndexe.h"
#include "base/text/EntiersCompacts.h"

// The count of leading zero bits in the first byte tells the length. With n = 2 and a payload of
// 0x1234, the bytes are 0x40 | 0x12 = 0x52, then 0x34.
void AjouteEntierCompact(std::vector<uint8_t>& octets, uint64_t valeur)
{
    const unsigned n = bdx::LongueurEntierCompact(valeur);
    // At nine bytes the marker would be shifted out of the first byte, leaving no sign of the
    // length.
    if (n > 8) throw std::length_error("entier compact de plus de 8 octets");
    const uint64_t charge = valeur - bdx::DecalageEntierCompact(n);
    // The marker bit of the first byte, then the payload's bits below it.
    const uint64_t premier = (uint64_t{0x80} >> (n - 1)) | (charge >> (8 * (n - 1)));
    octets.push_back(static_cast<uint8_t>(premier));
    // Remaining payload bytes, high to low; for n = 1 the loop does not run.
    for (unsigned k = n - 1; k-- > 0;) octets.push_back(static_cast<uint8_t>(charge >> (8 * k)));
}

namespace {

void AjouteChaine(std::vector<uint8_t>& octets, const std::string& s)
{
    // The length counts UTF-8 bytes, not characters, and no terminator is written.
    AjouteEntierCompact(octets, s.size());
    octets.insert(octets.end(), s.begin(), s.end());
}

}  // namespace

std::vector<uint8_t> EcrisDonneesGuides(const std::vector<std::vector<ArticleGuide>>& descriptions,
                                        const std::map<std::u16string, std::vector<OccurrenceEcrite>>& mots)
{
    bdx::EcrivainFichierIndexe articles;
    for (const std::vector<ArticleGuide>& d : descriptions) {
        std::vector<uint8_t> octets;
        for (const ArticleGuide& a : d) {
            AjouteChaine(octets, a.monNomFichier);
            AjouteChaine(octets, a.monTitre);
            AjouteChaine(octets, a.monResume);
            AjouteEntierCompact(octets, a.monDebutTexte);
            // The count goes before the identifiers so a reader knows where this description ends
            // and the next begins.
            AjouteEntierCompact(octets, a.mesRegles.size());
            for (const uint16_t r : a.mesRegles) AjouteEntierCompact(octets, r);
        }
        articles.AjouteEnregistrement(d.size(), octets);
    }
    bdx::EcrivainAutomateAcycliqueMin automate;
    bdx::EcrivainFichierIndexe occurrences;
    for (const auto& [mot, liste] : mots) {
        // The map hands over words sorted and without duplicates. Each must get exactly one
        // occurrence record in the same pass, or the numbering shifts.
        automate.AjouteMot(mot);
        std::vector<uint8_t> octets;
        for (const OccurrenceEcrite& o : liste) {
            AjouteEntierCompact(octets, o.debut);
            AjouteEntierCompact(octets, o.fin);
            AjouteEntierCompact(octets, o.position);
            AjouteEntierCompact(octets, o.article);
            // The title flag is one plain byte, not a compact integer.
            octets.push_back(o.dansTitre ? 1 : 0);
        }
        occurrences.AjouteEnregistrement(liste.size(), octets);
    }
    // The sections are joined in this order with nothing added between them.
    std::vector<uint8_t> fichier = articles.Termine("GUI1");
    const std::vector<uint8_t> bloc = automate.Termine("AAM1");
    fichier.insert(fichier.end(), bloc.begin(), bloc.end());
    const std::vector<uint8_t> occ = occurrences.Termine("OCC1");
    fichier.insert(fichier.end(), occ.begin(), occ.end());
    return fichier;
}
