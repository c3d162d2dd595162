/*
 * Opens a record table inside a mapped file and offers it as a byte stream, and builds the bytes
 * of such a table. Ouvre checks the header against the mapping's size before it keeps anything,
 * and the later accesses rely on those checks. PositionneSurEnregistrement then goes through the
 * index to a record, reads its count and leaves the position on the first element for the caller
 * to read on. Stream reads end in the block form of Donne, which stops at DonneFinTable. The
 * writer gathers records one by one, and Termine picks the index width once the last offset is
 * known.
 */
#include "base/io/FichierIndexe.h"

#include <cstring>
#include <stdexcept>

#include "base/io/ProjectionFichier.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"

namespace bdx {

namespace {

[[noreturn]] void LeveTableNonValide(const UniChemin& chemin, const char* raison)
{
    UniChaine detail(chemin);
    detail.AjouteFin(": ", UniChaine::kCodageUTF8);
    detail.AjouteFin(raison, UniChaine::kCodageUTF8);
    throw exceptions::TableNonValide(detail);
}

}  // namespace

FichierIndexe::~FichierIndexe()
{
    Ferme();
}

uint32_t FichierIndexe::Ouvre(const UniChemin& chemin, uint32_t decalage)
{
    // Closing first, and filling the members only after the last check, leaves the object closed
    // whenever something below throws.
    Ferme();
    std::shared_ptr<ProjectionFichier> projection =
        ProjectionFichier::Ouvre(chemin.PreteCString(UniChaine::kCodageUTF8));
    if (!projection) throw exceptions::OuvertureEchouee();
    const uint64_t taille = projection->DonneTaille();
    // The sum is made in 64 bits, as a large decalage would wrap in 32. The header must fit before
    // its bytes are read.
    if (uint64_t{decalage} + kTailleEntete > taille) LeveTableNonValide(chemin, "no record table at that offset");
    const uint8_t* entete = projection->DonneOctets() + decalage;
    // Assembled byte by byte, so neither the host's byte order nor the alignment of decalage
    // matters: 05 01 00 00 gives 261.
    auto lis32 = [&](int i) {
        return uint32_t{entete[i]} | (uint32_t{entete[i + 1]} << 8) | (uint32_t{entete[i + 2]} << 16) |
               (uint32_t{entete[i + 3]} << 24);
    };
    const uint8_t largeur = entete[4];
    const uint32_t nb = lis32(5);
    const uint32_t tailleEnregistrements = lis32(9);
    if (largeur < 1 || largeur > 4) LeveTableNonValide(chemin, "an index width outside 1 to 4");
    // With 3 records, width 1 and a 10-byte area, debut is 16 and the table ends at 26; at
    // decalage 100 the file must hold 126 bytes.
    const uint64_t debut = kTailleEntete + uint64_t{nb} * largeur;
    if (uint64_t{decalage} + debut > taille) LeveTableNonValide(chemin, "an index beyond the file's end");
    // The second condition keeps the table's end within 32 bits, as DonneFinTable adds in
    // uint32_t.
    if (uint64_t{decalage} + debut + tailleEnregistrements > taille || debut + tailleEnregistrements > 0xFFFFFFFFu)
        LeveTableNonValide(chemin, "a record area beyond the file's end");
    for (int i = 0; i < 4; ++i) monIdentification[i] = entete[i];
    maLargeurIndex = largeur;
    monNbEnregistrements = nb;
    maTailleEntete = kTailleEntete;
    monDebutEnregistrements = static_cast<uint32_t>(debut);
    maTailleEnregistrements = tailleEnregistrements;
    monDecalage = decalage;
    // maTable points into the mapping, so it is valid only while maProjection holds it.
    maTable = entete;
    maProjection = std::move(projection);
    PositionneSurDebutEnregistrements();
    return monDebutEnregistrements;
}

// Gives up this object's share of the mapping. With both sizes at 0, DonneFinTable answers 0 and
// EstALaFin is true.
void FichierIndexe::Ferme()
{
    maProjection.reset();
    maTable = nullptr;
    maLargeurIndex = 0;
    monNbEnregistrements = 0;
    monDebutEnregistrements = 0;
    maTailleEnregistrements = 0;
    maPosition = 0;
}

void FichierIndexe::PositionneSurDebutEnregistrements()
{
    Positionne(monDebutEnregistrements);
}

bool FichierIndexe::LisEntierCompact(uint64_t& valeur)
{
    // The bdx:: is needed because the member hides the free function of the same name.
    return bdx::LisEntierCompact(*this, valeur);
}

bool FichierIndexe::PositionneSurEnregistrement(uint32_t i, uint64_t& nombre)
{
    if (!maProjection || i >= monNbEnregistrements) return false;
    // The index lies inside the table (checked at the opening).
    const uint8_t* entree = maTable + kTailleEntete + uint64_t{i} * maLargeurIndex;
    uint32_t r = 0;
    // Little-endian entry read from its last byte down: 34 12 with width 2 gives 0x1234, 4660.
    for (int k = maLargeurIndex; k-- > 0;) r = (r << 8) | entree[k];
    if (r >= maTailleEnregistrements) return false;
    Positionne(uint64_t{monDebutEnregistrements} + r);
    uint64_t n = 0;
    // On this failure the position has already moved, but nombre is left untouched.
    if (!LisEntierCompact(n) || n > kNbElementsMax) return false;
    nombre = n;
    return true;
}

bool FichierIndexe::EstALaFin()
{
    return jeSuisALaFin || maPosition >= DonneFinTable();
}

long FichierIndexe::DonnePosition()
{
    return static_cast<long>(maPosition);
}

unsigned char FichierIndexe::Donne()
{
    unsigned char octet = 0xFF;
    // 0xFF is also a possible byte value; a caller who must tell the two apart uses the block form
    // and its count.
    return Donne(1, &octet) == 1 ? octet : 0xFF;
}

unsigned long FichierIndexe::Donne(unsigned long n, unsigned char* destination)
{
    if (!maProjection) return 0;
    const uint64_t fin = DonneFinTable();
    // Positionne accepts places past the end, so the difference is guarded against wrapping. With
    // the end at 26 and the position at 24, asking 5 gives 2 and marks the end.
    const uint64_t reste = maPosition < fin ? fin - maPosition : 0;
    const unsigned long k = n <= reste ? n : static_cast<unsigned long>(reste);
    if (k < n) jeSuisALaFin = true;
    if (k == 0) return 0;
    if (k == 1)
        *destination = maTable[maPosition];
    else
        std::memcpy(destination, maTable + maPosition, k);
    maPosition += k;
    return k;
}

void FichierIndexe::PositionneAuDebut()
{
    Positionne(0);
}

void FichierIndexe::Positionne(unsigned long n)
{
    maPosition = n;
    jeSuisALaFin = false;
}

void FichierIndexe::PositionneALaFin()
{
    Positionne(DonneFinTable());
}

// --- Writer ------------------------------------------------------------------

void EcrivainFichierIndexe::AjouteEnregistrement(uint64_t nombre, const std::vector<uint8_t>& elements)
{
    // The offset is noted before the record's bytes are added, so it is the record's start.
    mesDebuts.push_back(mesOctets.size());
    TamponMemoire tampon(16);
    EcrisEntierCompact(tampon, nombre);
    const unsigned char* d = tampon.DonneDonnees();
    mesOctets.insert(mesOctets.end(), d, d + LongueurEntierCompact(nombre));
    mesOctets.insert(mesOctets.end(), elements.begin(), elements.end());
}

std::vector<uint8_t> EcrivainFichierIndexe::Termine(const char identification[4]) const
{
    if (mesOctets.size() > 0xFFFFFFFFu || mesDebuts.size() > 0xFFFFFFFFu)
        throw std::length_error("record table writer: more than 2^32 - 1 bytes or records");
    // Offsets only grow, so the last one decides the width for the whole index.
    const uint64_t dernier = mesDebuts.empty() ? 0 : mesDebuts.back();
    // A last offset of 300 needs 2 bytes: 300 >> 8 is 1, 300 >> 16 is 0.
    uint8_t largeur = 1;
    while (largeur < 4 && (dernier >> (8 * largeur)) != 0) ++largeur;
    const uint64_t total = FichierIndexe::kTailleEntete + mesDebuts.size() * largeur + mesOctets.size();
    // The same limit as in FichierIndexe::Ouvre, which refuses a longer table.
    if (total > 0xFFFFFFFFu) throw std::length_error("record table writer: a table of more than 2^32 - 1 bytes");
    std::vector<uint8_t> table;
    table.reserve(total);
    for (int k = 0; k < 4; ++k) table.push_back(static_cast<uint8_t>(identification[k]));
    table.push_back(largeur);
    // Writes the n low bytes of v, lowest first: 300 on 2 bytes gives 2C 01.
    auto mets = [&](uint64_t v, int n) {
        for (int k = 0; k < n; ++k) table.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    mets(mesDebuts.size(), 4);
    mets(mesOctets.size(), 4);
    for (uint64_t d : mesDebuts) mets(d, largeur);
    table.insert(table.end(), mesOctets.begin(), mesOctets.end());
    return table;
}

}  // namespace bdx
