// Corpus index: the corpus list, the building of the suffix array and the
// writing of the index file.

#include "engine/framework/IndexationFichiers.h"

#include <filesystem>
#include <system_error>

#include "base/io/Fichier.h"
#include "base/io/FichierAvecTampon.h"
#include "base/io/FichierXML.h"
#include "base/text/EntiersCompacts.h"
#include "base/text/FluxSortie.h"
#include "engine/framework/TriPositionSuffixe.h"

namespace bdx {

namespace {

constexpr unsigned long kTailleTamponCompilation = 1048576;

// libxml2's reader node types.
constexpr int kNoeudDebutElement = 1;
constexpr int kNoeudFinElement = 15;

// The literals of these functions include accented letters, so their encoding is stated at each
// conversion.
UniChaine U(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

// Writes what goes into the index file and counts the bytes.
class EcrivainIndex {
public:
    explicit EcrivainIndex(FluxSortie& flux) : monFlux(flux) {}

    void Entier(uint64_t valeur)
    {
        // The length added must be exactly what EcrisEntierCompact writes: Compile compares this
        // count with the size of the finished file, and a difference would reject a good index.
        EcrisEntierCompact(monFlux, valeur);
        monNbOctets += LongueurEntierCompact(valeur);
    }
    void Octets(const char* octets, uint64_t n)
    {
        monFlux.Mets(reinterpret_cast<const unsigned char*>(octets), static_cast<unsigned long>(n));
        monNbOctets += n;
    }
    // Length first, then the bytes without a terminator, so a text may itself hold NUL bytes.
    void Texte(const char* octets, uint64_t n)
    {
        Entier(n);
        Octets(octets, n);
    }
    void TexteUTF8(const UniChaine& texte)
    {
        const std::string utf8(texte.PreteCString(UniChaine::kCodageUTF8));
        // The length is in UTF-8 bytes, not characters: "é" is written with length 2.
        Texte(utf8.data(), utf8.size());
    }
    // Lowest byte first: 0x1234 on two bytes gives 34 then 12. The width may not exceed 8, and
    // bits above it are dropped, so callers check the range beforehand.
    void PetitBoutiste(uint64_t valeur, unsigned largeur)
    {
        char octets[8];
        for (unsigned i = 0; i < largeur; ++i) octets[i] = static_cast<char>((valeur >> (8 * i)) & 0xFF);
        Octets(octets, largeur);
    }
    uint64_t DonneNbOctets() const { return monNbOctets; }

private:
    // Borrowed: the stream must outlive the writer.
    FluxSortie& monFlux;
    uint64_t monNbOctets = 0;
};

}  // namespace

IndexationFichiers::IndexationFichiers()
    : monReceveurDefaut(std::make_unique<IndexationFichiersReceveurDefaut>()), monReceveur(monReceveurDefaut.get())
{}

IndexationFichiers::~IndexationFichiers()
{
    LibereFlux();
    LibereDonnees();
}

void IndexationFichiers::DefinisReceveur(IndexationFichiersReceveur* receveur)
{
    // Null brings back the default receiver, so monReceveur is never null and Signale can call it
    // without a test.
    monReceveur = receveur ? receveur : monReceveurDefaut.get();
}

void IndexationFichiers::Signale(const UniChaine& message)
{
    monReceveur->RecoisMessage(*this, message);
}

void IndexationFichiers::Signale(const char* message)
{
    Signale(U(message));
}

void IndexationFichiers::LibereDonnees()
{
    // The list holds plain structures that do not free their text, so each block is deleted here
    // before the list is emptied.
    for (unsigned long i = 0; i < mesDonnees.DonneTaille(); ++i) delete[] mesDonnees[i].monTexte;
    mesDonnees.Vide();
}

void IndexationFichiers::LibereFlux()
{
    // Stream 0 may hold the bytes that the others borrow: it goes last.
    for (unsigned long i = mesFlux.DonneTaille(); i-- > 0;) delete mesFlux[i];
    mesFlux.Vide();
}

// ---- Corpus list

bool IndexationFichiers::LisCorpus(const UniChemin& chemin)
{
    FichierXML xml;
    if (xml.Ouvre(chemin, true) < 0) return false;
    // The files are kept apart until the whole list has been read, so that a
    // list that cannot be parsed adds nothing.
    ListeT<AttributsFichier> lus;
    AttributsFichier courant;
    bool dansCorpus = false, dansFichier = false;
    int etat;
    while ((etat = xml.Lis()) == 1) {
        const int type = xml.DonneTypeNoeud();
        // Text, comments and other nodes between the tags are ignored.
        if (type != kNoeudDebutElement && type != kNoeudFinElement) continue;
        const UniChaine nom = xml.DonneNom();
        if (!dansCorpus) {
            // An empty element has no end node in libxml2's reader. Entering on an empty corpus
            // element would leave the state set with nothing to close it.
            if (type == kNoeudDebutElement && nom == U("corpus") && !xml.EstElementVide()) dansCorpus = true;
            continue;
        }
        if (dansFichier) {
            if (type == kNoeudFinElement && nom == U("fichier")) {
                lus.AjouteFin(courant);
                dansFichier = false;
            } else if (type == kNoeudDebutElement) {
                // A start tag inside a fichier adds an attribute named after the element. The
                // matching end tag falls through to the continue below.
                AjouteAttribut(courant, nom, xml.DonneXMLContenu());
            }
            continue;
        }
        if (type == kNoeudDebutElement && nom == U("fichier")) {
            // courant is reused from file to file; without this reset a file would inherit the
            // attributes of the one before.
            courant = AttributsFichier();
            if (xml.EstElementVide())
                lus.AjouteFin(courant);
            else
                dansFichier = true;
        } else if (type == kNoeudFinElement && nom == U("corpus")) {
            dansCorpus = false;
        }
    }
    if (etat != 0) return false;
    // Adds to the files already listed, so several lists can be read one after the other;
    // DefinisFichiers replaces them.
    for (unsigned long i = 0; i < lus.DonneTaille(); ++i) mesFichiers.AjouteFin(lus[i]);
    return true;
}

void IndexationFichiers::DefinisFichiers(const ListeT<UniChemin>& chemins)
{
    mesFichiers = ListeT<AttributsFichier>();
    for (unsigned long i = 0; i < chemins.DonneTaille(); ++i) {
        AttributsFichier fichier;
        DefinisChemin(fichier, chemins[i]);
        mesFichiers.AjouteFin(fichier);
    }
}

UniChaine IndexationFichiers::DonneAttribut(const AttributsFichier& fichier, const UniChaine& nom)
{
    // The first attribute of that name wins. An absent one gives an empty string, which cannot be
    // told from an attribute with an empty value.
    for (unsigned long i = 0; i < fichier.DonneTaille(); ++i)
        if (fichier[i].monNom == nom) return fichier[i].maValeur;
    return UniChaine();
}

UniChaine IndexationFichiers::DonneTitre(const AttributsFichier& fichier)
{
    return DonneAttribut(fichier, U("titre"));
}

UniChaine IndexationFichiers::DonneAuteur(const AttributsFichier& fichier)
{
    return DonneAttribut(fichier, U("auteur"));
}

UniChemin IndexationFichiers::DonneChemin(const AttributsFichier& fichier)
{
    return UniChemin(DonneAttribut(fichier, U("chemin")));
}

void IndexationFichiers::DefinisChemin(AttributsFichier& fichier, const UniChemin& chemin)
{
    const UniChaine nom = U("chemin");
    // Overwrites the first match, the very one that DonneAttribut reads, so that a new path takes
    // effect without leaving two.
    for (unsigned long i = 0; i < fichier.DonneTaille(); ++i) {
        if (fichier[i].monNom == nom) {
            fichier[i].maValeur = chemin;
            return;
        }
    }
    AjouteAttribut(fichier, nom, chemin);
}

void IndexationFichiers::AjouteAttribut(AttributsFichier& fichier, const UniChaine& nom, const UniChaine& valeur)
{
    // Duplicate names are not looked for: both are kept and written to the index, though a lookup
    // sees only the first.
    fichier.AjouteFin(AttributFichier{nom, valeur});
}

// ---- Building

bool IndexationFichiers::VerifieLimites()
{
    // The index stores a file number on two bytes, which covers 0 to 65 535, and an offset on
    // four.
    if (mesFichiers.DonneTaille() > kNbFichiersMax || mesDonnees.DonneTaille() > kNbFichiersMax) {
        Signale("Le corpus compte plus de 65 536 fichiers : index non créé");
        return false;
    }
    uint64_t total = 0;
    for (unsigned long i = 0; i < mesDonnees.DonneTaille(); ++i) {
        if (mesDonnees[i].maLongueur > kLongueurMax) {
            Signale("Un fichier du corpus atteint 4 Gio : index non créé");
            return false;
        }
        // The sum cannot overflow: the number of files is already bounded, and 65 536 lengths
        // below 4 GiB stay under 2 to the power 48.
        total += mesDonnees[i].maLongueur;
    }
    if (total > kLongueurMax) {
        Signale("Les fichiers du corpus atteignent 4 Gio : index non créé");
        return false;
    }
    return true;
}

bool IndexationFichiers::Indexe(const UniChemin& chemin)
{
    Signale("Lecture des données");
    // Tested before anything is released, so a corpus refused here leaves the previous streams,
    // texts and positions in place.
    if (mesFichiers.DonneTaille() > kNbFichiersMax) {
        Signale("Le corpus compte plus de 65 536 fichiers : index non créé");
        return false;
    }
    LibereFlux();
    LibereDonnees();
    mesPositions.Vide();
    monNbPositions = monDebutPositions = 0;
    uint64_t total = 0;
    for (unsigned long i = 0; i < mesFichiers.DonneTaille(); ++i) {
        UniChaine aLire = monChemin;
        AjouteAvecSeparateur(aLire, DonneChemin(mesFichiers[i]));
        const UniChemin cheminFichier(aLire);
        DonneesFichier bloc;
        Fichier fichier(cheminFichier, 2, UniChaine::kCodageMacRoman, true);
        if (!fichier.EstEnBonEtat()) {
            // An unreadable file still takes an empty block. Block i must remain the text of file
            // i, because the positions refer to files by that number, and the one-byte array can
            // be deleted like the others.
            bloc.monTexte = new char[1]{0};
            mesDonnees.AjouteFin(bloc);
            Signale(U("Impossible d'ouvrir : ") + cheminFichier);
            continue;
        }
        // The size is looked at before the file is loaded: one that the
        // 32-bit offsets cannot number is refused without reading it.
        fichier.PositionneALaFin();
        const long taille = fichier.DonnePosition();
        // A negative position does not refuse the file; the running total below checks what was
        // really read.
        if (taille >= 0 && static_cast<uint64_t>(taille) > kLongueurMax) {
            Signale(U("Fichier de 4 Gio ou plus : ") + cheminFichier + U(" ; index non créé"));
            LibereDonnees();
            return false;
        }
        long lus = 0;
        bloc.monTexte = fichier.DonneToutLeTexte(&lus);
        bloc.maLongueur = lus > 0 ? static_cast<uint64_t>(lus) : 0;
        // Added before the total is tested, so that LibereDonnees also frees this block when the
        // limit is passed.
        mesDonnees.AjouteFin(bloc);
        total += bloc.maLongueur;
        if (total > kLongueurMax) {
            Signale("Les fichiers du corpus atteignent 4 Gio : index non créé");
            LibereDonnees();
            return false;
        }
    }

    Signale("Création des positions");
    // The extra place keeps the request above 0 for a corpus without any text.
    mesPositions.Alloue(static_cast<unsigned long>(total + 1));
    // One position for each byte, file after file: the texts "ab" and "c" give offsets 0 and 1 in
    // file 0, then offset 0 in file 1. The narrowing casts lose nothing thanks to the limits
    // checked above.
    for (unsigned long b = 0; b < mesDonnees.DonneTaille(); ++b)
        for (uint64_t o = 0; o < mesDonnees[b].maLongueur; ++o)
            mesPositions.AjouteFin(PositionSuffixe{static_cast<uint32_t>(o), 0, static_cast<uint16_t>(b)});

    Signale("Tri du tableau de suffixes");
    // A position holds only a file number and an offset, so the sort needs the bytes in
    // mesDonnees, which must all be loaded by now.
    if (mesPositions.DonneTaille() > 0) mesPositions.TrieEnParallele(_TriPositionSuffixe(mesDonnees));

    Signale("Compilation");
    return Compile(chemin);
}

bool IndexationFichiers::Compile(const UniChemin& chemin)
{
    // Comes before the output is opened, so a refused corpus does not touch a file already at that
    // path.
    if (!VerifieLimites()) return false;
    monChemin = chemin;
    // Declared outside the block because it is compared with the file size after the writer and
    // the stream are gone.
    uint64_t nbOctets = 0;
    {
        FichierAvecTampon flux(chemin, 1, kTailleTamponCompilation);
        if (!flux.EstEnBonEtat()) {
            Signale(U("Impossible de créer : ") + chemin);
            return false;
        }
        EcrivainIndex ecrivain(flux);

        Signale("Compilation : table des matières");
        // Counts come before what they count: the number of files, then for each its number of
        // attributes and their name and value pairs.
        ecrivain.Entier(mesFichiers.DonneTaille());
        for (unsigned long i = 0; i < mesFichiers.DonneTaille(); ++i) {
            const AttributsFichier& fichier = mesFichiers[i];
            ecrivain.Entier(fichier.DonneTaille());
            for (unsigned long a = 0; a < fichier.DonneTaille(); ++a) {
                ecrivain.TexteUTF8(fichier[a].monNom);
                ecrivain.TexteUTF8(fichier[a].maValeur);
            }
        }

        Signale("Compilation : données");
        ecrivain.Entier(mesDonnees.DonneTaille());
        for (unsigned long i = 0; i < mesDonnees.DonneTaille(); ++i) {
            ecrivain.Texte(mesDonnees[i].monTexte, mesDonnees[i].maLongueur);
            // The length is written twice, compact before the text and on four bytes after it:
            // "abc" gives the compact 3, the three letters, then 03 00 00 00.
            ecrivain.PetitBoutiste(mesDonnees[i].maLongueur, 4);
        }

        Signale("Compilation : tableau de suffixes");
        ecrivain.Entier(mesPositions.DonneTaille());
        // Every entry takes six bytes, so entry k starts 6 * k bytes after the count. Offset 258
        // in file 1 is written 02 01 00 00 01 00.
        for (unsigned long k = 0; k < mesPositions.DonneTaille(); ++k) {
            ecrivain.PetitBoutiste(mesPositions[k].monDecalage, 4);
            ecrivain.PetitBoutiste(mesPositions[k].monNoFichier, 2);
        }
        nbOctets = ecrivain.DonneNbOctets();
        // Closed before the size is measured: bytes still in the buffer would make a complete file
        // look short.
        flux.Ferme();
    }
    // The stream tells no failure of its last writes: the file must hold
    // every byte written.
    std::error_code erreur;
    const auto taille = std::filesystem::file_size(std::filesystem::path(chemin.DonneUTF8()), erreur);
    // With an error code file_size does not throw, so a file that has vanished is reported like a
    // short one. The incomplete file is left on disk.
    if (erreur || taille != nbOctets) {
        Signale(U("Écriture incomplète : ") + chemin);
        return false;
    }
    return true;
}

}  // namespace bdx
