/*
 * Gives random access to the source records of one file through a single shared stream. Ouvre
 * reads the header and works out where the index and the records begin; LisSource then follows an
 * index entry to its record and decodes it. Both hold the same lock, because each moves the
 * stream's position. The record count stays 0 until the whole header is accepted, so LisSource
 * refuses every number before that.
 */
#include "engine/lexicon/combi/LecteurSourcesCombi.h"

#include "base/huffman/CodeHuffmanUniChaineCombiSources.h"
#include "base/text/EntiersCompacts.h"

namespace combi2 {

bool LecteurSourcesCombi::Ouvre(const UniChemin& chemin)
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    // Reset first, so that a failed reopening does not leave the old count in use.
    monNbSources = 0;
    if (!bdx::Fichier::FichierExiste(chemin)) return false;
    monChemin = chemin;
    monFichier.Ouvre(chemin, 2, UniChaine::kCodageMacRoman, true);
    if (!monFichier.EstEnBonEtat()) return false;
    monFichier.PositionneALaFin();
    const long taille = monFichier.DonnePosition();
    if (taille <= 0) return false;
    maTaille = static_cast<uint64_t>(taille);
    monFichier.PositionneAuDebut();
    uint64_t nb = 0, inutile = 0;
    if (!bdx::LisEntierCompact(monFichier, nb)) return false;
    unsigned char largeur = 0;
    if (monFichier.Donne(1, &largeur) != 1 || largeur < 1 || largeur > 8) return false;
    if (!bdx::LisEntierCompact(monFichier, inutile)) return false;
    const long debut = monFichier.DonnePosition();
    if (debut < 0) return false;
    monDebutIndex = static_cast<uint64_t>(debut);
    // The index must fit in the file.
    if (nb > (maTaille - monDebutIndex) / largeur) return false;
    monLargeur = largeur;
    monDebutEnregistrements = monDebutIndex + nb * largeur;
    monNbSources = nb;
    return true;
}

bool LecteurSourcesCombi::LisSource(uint64_t s, SourceCitation& source) const
{
    // Held to the end: another thread's seek between two reads would mix two records.
    std::lock_guard<std::mutex> verrou(monVerrou);
    if (s >= monNbSources) return false;
    // A read that ran past the end of a damaged record leaves the stream
    // failed: open it again so that the other records stay readable.
    if (!monFichier.EstEnBonEtat()) {
        monFichier.Ferme();
        monFichier.Ouvre(monChemin, 2, UniChaine::kCodageMacRoman, true);
        if (!monFichier.EstEnBonEtat()) return false;
    }
    monFichier.Positionne(static_cast<unsigned long>(monDebutIndex + s * monLargeur));
    unsigned char octets[8] = {};
    if (monFichier.Donne(monLargeur, octets) != monLargeur) return false;
    uint64_t decalage = 0;
    // Goes from the last byte to the first, as the entry is little-endian: bytes 34 12 (hex) give
    // 1234.
    for (unsigned i = monLargeur; i-- > 0;) decalage = (decalage << 8) | octets[i];
    // Ouvre has checked that the index fits, so the subtraction cannot wrap.
    if (decalage >= maTaille - monDebutEnregistrements) return false;
    monFichier.Positionne(static_cast<unsigned long>(monDebutEnregistrements + decalage));
    unsigned char sorte = 0;
    if (monFichier.Donne(1, &sorte) != 1) return false;
    // Decoded into a local, so the caller's source stays unchanged on failure.
    SourceCitation lue;
    lue.sorte = sorte;
    const CodeHuffmanUniChaineCombiSources* code = CodeHuffmanUniChaineCombiSources::DonneInstance();
    for (UniChaine& t : lue.textes)
        if (!code->LisChaine(monFichier, t)) return false;
    if (!bdx::LisEntierCompact(monFichier, lue.annee) || !bdx::LisEntierCompact(monFichier, lue.second)) return false;
    source = std::move(lue);
    return true;
}

}  // namespace combi2
