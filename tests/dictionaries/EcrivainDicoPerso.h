#pragma once
// Test helper: writes a personal dictionary file ("Dico perso v2" layout)
// from a list of words, with the heaps built by the storage layer's own
// classes (the word trie, the string heap, the record heap) and a 1,024-byte
// information area; and its damaged variants (a version, a heap's chain one
// block short, a header field overwritten, a file that is not a block file).

#include <sys/stat.h>
#include <sys/time.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/lexicon/FichBloc.h"
#include "engine/lexicon/GestBloc.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/TrieU.h"
#include "platform/sys/URLFichier.h"

namespace dico_perso_essai {

struct MotEssai {
    std::string graphie;       // Mac Roman
    uint32_t morphologie = 0;  // the record's first word
    uint8_t sorte = 1;         // the record's kind (low four bits of byte 4)
};

struct OptionsEcriture {
    uint32_t version = 0x00030001;
    // 101 trie, 102 strings, 103 records, 104 information area: that chain is
    // written one block short of the size in the header.
    int chaineCourte = 0;
    // Header fields to overwrite after writing: byte position in the 56-byte
    // header data (0 = version) and value.
    std::map<int, uint32_t> champs;
    // The application version text at the start of the information area.
    std::string versionApplication = "1.0";
    // Unused bytes added at the end of the string heap (a heap that cannot
    // grow any more).
    int octetsChainesEnPlus = 0;
};

inline OptionsEcriture AvecVersion(uint32_t version)
{
    OptionsEcriture o;
    o.version = version;
    return o;
}
inline OptionsEcriture AvecChaineCourte(int tas)
{
    OptionsEcriture o;
    o.chaineCourte = tas;
    return o;
}
inline OptionsEcriture AvecChamp(int position, uint32_t valeur)
{
    OptionsEcriture o;
    o.champs[position] = valeur;
    return o;
}
inline OptionsEcriture AvecVersionApplication(const std::string& texte)
{
    OptionsEcriture o;
    o.versionApplication = texte;
    return o;
}

// What was written: the record number of each word.
struct Resultat {
    bool ecrit = false;
    std::map<std::string, int> enregistrements;
};

inline void Ecris32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// Makes sure a heap has room for that many bytes.
inline bool Reserve(GestBloc& tas, int octets)
{
    for (int i = 0; i < 64 && tas.DonneOctetsLibres() < octets; ++i) {
        if (!tas.Agrandis(octets)) return false;
    }
    return tas.DonneOctetsLibres() >= octets;
}

// Writes a chain, one block short when asked: the payload of its last block
// is left out.
inline int EcrisChaine(FichBloc& fichier, const unsigned char* octets, int taille, bool courte)
{
    if (courte) {
        int dernier = taille % FichBloc::kTailleCharge;
        if (dernier == 0) dernier = FichBloc::kTailleCharge;
        taille -= dernier;
    }
    return fichier.EcrisChaine(octets, taille);
}

inline Resultat EcrisDicoPerso(const std::string& dossier, const std::string& nom, const std::vector<MotEssai>& mots,
                               const OptionsEcriture& options = {})
{
    Resultat resultat;
    TrieU trie;
    GestBloc chaines(512, 3, 1, 2, 8);
    GestBloc enregistrements(512, 3, 1, 2, 8);
    // The heaps start with their reserved 4 bytes, as a new file's.
    trie.Initialise(4, 0, 0);
    chaines.Initialise(4, 0, 0);
    enregistrements.Initialise(4, 0, 0);
    int nbMots = 0;
    for (const MotEssai& mot : mots) {
        int longueur = static_cast<int>(mot.graphie.size());
        if (!Reserve(chaines, longueur + 16) || !Reserve(enregistrements, 32)) return resultat;
        int chaine = chaines.AlloueEtCopie(mot.graphie.data(), longueur, true, 0);
        // Main record: morphology word, kind, no definition, no attribute,
        // the cell of the word's text (code 5), then zero.
        int no = enregistrements.Alloue(16);
        unsigned char* p = enregistrements.DonneAdresse(no);
        std::memset(p, 0, 16);
        Ecris32(p, mot.morphologie);
        p[4] = mot.sorte;
        p[10] = 5;
        Ecris24Bits(p + 11, chaine);
        if (!trie.AjouteMot(reinterpret_cast<const unsigned char*>(mot.graphie.data()), longueur, no, 0)) {
            return resultat;
        }
        resultat.enregistrements[mot.graphie] = no;
        ++nbMots;
    }

    FichBloc fichier(plat::URLFichier::DepuisChemin(dossier), nom.c_str());
    short etat = FichBloc::kEtatEchec;
    fichier.CreeFichBloc(etat);
    if (etat != FichBloc::kEtatOuvert) return resultat;
    unsigned char entete[FichBloc::kTailleDonneesEntete] = {};
    Ecris32(entete + 0, options.version);
    Ecris32(entete + 4, static_cast<uint32_t>(nbMots));
    Ecris32(entete + 8, static_cast<uint32_t>(trie.DonneRacine()));
    if (options.version > 0x00030000) {
        unsigned char zone[1024] = {};
        std::memcpy(zone, options.versionApplication.data(), std::min<size_t>(options.versionApplication.size(), 30));
        int info = EcrisChaine(fichier, zone, sizeof zone, options.chaineCourte == 104);
        Ecris32(entete + 48, static_cast<uint32_t>(info));
    }
    struct Tas {
        const GestBloc* tas;
        int position;
        int erreur;
    };
    GestBloc grandes(512, 3, 1, 2, 8);
    const GestBloc* tasChaines = &chaines;
    if (options.octetsChainesEnPlus > 0) {
        grandes.Initialise(chaines.DonneTailleImage() + options.octetsChainesEnPlus, chaines.DonnePremierLibre(), 0);
        std::memcpy(grandes.DonneTampon(), chaines.DonneTampon(), static_cast<size_t>(chaines.DonneTailleImage()));
        tasChaines = &grandes;
    }
    for (const Tas& t : {Tas{&trie, 12, 101}, Tas{tasChaines, 24, 102}, Tas{&enregistrements, 36, 103}}) {
        int taille = t.tas->DonneTailleImage();
        int premier = EcrisChaine(fichier, t.tas->DonneTampon(), taille, options.chaineCourte == t.erreur);
        Ecris32(entete + t.position, static_cast<uint32_t>(premier));
        Ecris32(entete + t.position + 4, static_cast<uint32_t>(taille));
        Ecris32(entete + t.position + 8, static_cast<uint32_t>(t.tas->DonnePremierLibre()));
    }
    for (const auto& [position, valeur] : options.champs) {
        if (position >= 0 && position + 4 <= FichBloc::kTailleDonneesEntete) Ecris32(entete + position, valeur);
    }
    fichier.MetsDonneesEntete(entete, sizeof entete, 0);
    fichier.FermeFichBloc();
    resultat.ecrit = true;
    return resultat;
}

// The value of a key's end entry of that mark in a level (0 when absent).
inline int FinDe(Niveau12DeTRIE& niveau, const std::string& cle, unsigned char marque)
{
    int noeud = 0;
    bool fins = false;
    if (!niveau.ChercheChemin(reinterpret_cast<const unsigned char*>(cle.data()), static_cast<int>(cle.size()), &noeud,
                              &fins))
        return 0;
    unsigned char codes[4];
    int32_t numeros[4];
    const int nb = niveau.LisFins(noeud, codes, numeros, 4);
    for (int i = 0; i < nb; ++i)
        if (codes[i] == marque) return numeros[i];
    return 0;
}

// A file that is not a block file (shorter than a header).
inline void EcrisFichierNonBloc(const std::string& chemin)
{
    std::ofstream(chemin, std::ios::binary) << "pas un dictionnaire";
}

// The words "mot0", "mot1"... with kinds 0 to 8 in turn.
inline std::vector<MotEssai> MotsNumerotes(int nombre, const std::string& prefixe = "mot")
{
    std::vector<MotEssai> mots;
    for (int i = 0; i < nombre; ++i) {
        mots.push_back(
            {prefixe + std::to_string(i), static_cast<uint32_t>(0x01000000 + i), static_cast<uint8_t>(i % 9)});
    }
    return mots;
}

// Sets a file's modification date (seconds since 1970).
inline bool MetsDate(const std::string& chemin, long secondes)
{
    struct timeval temps[2] = {{secondes, 0}, {secondes, 0}};
    return ::utimes(chemin.c_str(), temps) == 0;
}

}  // namespace dico_perso_essai
