#pragma once
// The word-history data of the dictionaries, "Zaduzodu.05.psi" of the data
// folder: century by century, the attested forms of a word, each inside a
// quotation with its source and author. One instance a process
// (DonneInstance), made on first use; a missing file gives an instance that
// finds nothing.
//
// The file is four keyed tables one after the other (authors, sources,
// attestations, words): each a 14-byte header (4 bytes unused, key width,
// value width, entry count and data size of 4 bytes little-endian), the
// (key, offset) index in ascending key order and the data. The file is
// mapped read-only; each query reads through cursors of its own, limited to
// the table it reads.
//
// Safety on any bytes: a table whose widths are not 1 to 4 or whose index
// and data run past the end of the file is refused with one log line (with
// the tables after it, whose start it gives); counts are checked against
// the bytes left before anything is allocated; an entry that does not hold
// is absent. A word's redirects are followed at most 8 times, so a cycle
// (A to B to A) ends, answering false. One mutex guards each query.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/text/ListeT.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"

class CodeHuffmanUniChaineHistorique;
class CurseurOctets;
class Mot;

namespace bdx {
class ProjectionFichier;
}

class DicoHistorique {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.05.psi";
    // Redirects followed at most by one query.
    static constexpr int kNbRenvoisMax = 8;
    // The index of the forms of a rectified spelling.
    static constexpr std::int32_t kIndexRectification = 200;

    // A form of a quotation: its text, its number in the record, and its
    // place in the quotation (in characters).
    struct Forme {
        UniChaine texte;
        std::int32_t index = 0;
        bool incertaine = false;
        bool deduite = false;
        std::int32_t debut = 0;
        std::int32_t longueur = 0;
    };
    struct Attestation {
        std::uint32_t cle = 0;
        UniChaine citation;
        std::uint32_t cleSource = 0;
        std::uint32_t cleAuteur = 0;
        UniChaine auteur;
        UniChaine titreSource;
        bdx::ListeT<UniChaine> liens;
        bdx::ListeT<Forme> formes;
    };
    struct Siecle {
        std::int32_t numero = 0;
        bdx::ListeT<Attestation> attestations;
    };
    struct Historique {
        std::int32_t noMot = 0;
        bdx::ListeT<std::int32_t> numeros;
        bdx::ListeT<Siecle> siecles;
    };
    // The descriptor of a table.
    struct Table {
        std::uint32_t debut = 0;
        std::uint8_t largeurCle = 0;
        std::uint8_t largeurValeur = 0;
        std::uint32_t nombre = 0;
        std::uint32_t tailleDonnees = 0;
        bool valide = false;
        std::uint64_t Fin() const
        {
            return debut + 14ull + static_cast<std::uint64_t>(nombre) * (largeurCle + largeurValeur) + tailleDonnees;
        }
    };
    enum eTable { kAuteurs = 0, kSources = 1, kAttestations = 2, kMots = 3 };

    // The process-wide instance (the shared history code is made first).
    static DicoHistorique& DonneInstance();
    // Destroys the instance and the shared history code (at shutdown).
    static void Libere();

    explicit DicoHistorique(const UniChemin& chemin);
    ~DicoHistorique();
    DicoHistorique(const DicoHistorique&) = delete;
    DicoHistorique& operator=(const DicoHistorique&) = delete;

    // Whether the four tables were read.
    bool EstOuvert() const { return mesTables[kMots].valide; }

    // The history of a word's history number: true when it has one. The
    // record (when given) receives the centuries with their attestations,
    // forms, quotations, sources and authors; the counts (when given) the
    // entry's two counts. A redirect gives its target's history, with the
    // target's number; an absent word, a redirect to itself or a chain of
    // more than kNbRenvoisMax redirects gives false.
    bool DonneHistorique(std::int32_t numero, Historique* historique, std::int32_t* compte1 = nullptr,
                         std::int32_t* compte2 = nullptr);

    // Adds the rectified spelling of the reading (its trait 45, else 42,
    // when it has the trait 2678) to the record: see AjouteTexteRectifie.
    void AjouteRectification(Mot& lecture, Historique& historique) const;
    static UniChaine DonneTexteRectifie(Mot& lecture);
    // Centuries 20 and 21 (inserted when missing) get an attestation of the
    // rectified text: in century 20 the Council's, with its source and the
    // address of the rectifications' page when one is set; in century 21 the
    // form alone. Nothing for an empty text.
    void AjouteTexteRectifie(const UniChaine& texte, Historique& historique) const;
    // The address of the rectifications' page (UTF-8); empty by default, the
    // link then left out.
    void MetsAdresseRectifications(const std::string& adresse) { monAdresseRectifications = adresse; }

    // The quotation with each form between the format (given the form's
    // index, UniChaine::Format) and the closing text, "&" escaped, and an
    // ending "…" for a quotation of several words.
    static UniChaine DonneTexteCitation(const Attestation& attestation, const UniChaine& format,
                                        const UniChaine& fermeture);
    // The distinct texts at the forms' places, in order of first appearance.
    static bdx::ListeT<UniChaine> DonneFormesCitation(const Attestation& attestation);
    static UniChaine EchappeEsperluette(const UniChaine& texte);

    const Table& DonneTable(int table) const { return mesTables[table]; }

private:
    bool Cherche(const Table& table, std::uint32_t cle, CurseurOctets& curseur) const;
    bool LisTables();
    bool LisEntree(std::uint32_t numero, Historique* historique, std::int32_t* compte1, std::int32_t* compte2,
                   std::uint32_t& renvoi);
    // The sources and authors read by one query, by key: a word's
    // attestations mostly share a few.
    struct SourcesLues {
        std::map<std::uint32_t, Attestation> sources;
        std::map<std::uint32_t, UniChaine> auteurs;
    };
    void LisAttestation(std::int32_t siecle, Attestation& a, std::int32_t& compteur,
                        std::map<std::u16string, std::int32_t>& numeros, SourcesLues& lues) const;

    std::string monCheminUtf8;
    std::shared_ptr<bdx::ProjectionFichier> maProjection;
    // Its own code tree: a reader made apart from the instance stays valid
    // when Libere destroys the shared one.
    std::unique_ptr<CodeHuffmanUniChaineHistorique> monCode;
    std::mutex monVerrou;
    Table mesTables[4];
    std::string monAdresseRectifications;
};
