/*
 * Turns a word's history number into a record of centuries, attestations, sources and authors by
 * chained lookups in the four tables of one mapped file. LisTables locates the tables once, at
 * construction. Afterwards Cherche does a binary search in one table and leaves a cursor on the
 * entry's data, which the caller decodes. DonneHistorique follows redirects through LisEntree,
 * which collects attestation keys and then has LisAttestation resolve each one, with the sources
 * and authors already read shared by the whole query. The functions that add rectified spellings
 * and format quotations work on the filled record alone and do not read the tables.
 */
#include "dictionaries/DicoHistorique.h"

#include "base/huffman/CodeHuffmanUniChaineHistorique.h"
#include "base/io/ProjectionFichier.h"
#include "dictionaries/CurseurOctets.h"
#include "engine/framework/DossierRessourcesFramework.h"
#include "engine/words/Mot.h"
#include "platform/sys/Journal.h"

namespace {

// Guards the making and the destruction of the instance, not its use. The reference DonneInstance
// returns outlives the lock, so Libere must run when no caller still holds one.
std::mutex gVerrouInstanceHistorique;
std::unique_ptr<DicoHistorique> gInstanceHistorique;

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// 4 unused bytes, two widths of 1 byte, then two 4-byte numbers. Table::Fin writes the same 14 as
// a literal, so the two must change together.
constexpr std::uint32_t kTailleEntete = 14;

}  // namespace

DicoHistorique& DicoHistorique::DonneInstance()
{
    std::lock_guard<std::mutex> verrou(gVerrouInstanceHistorique);
    if (!gInstanceHistorique) {
        CodeHuffmanUniChaineHistorique::CreeInstance();
        const std::string dossier = DonneDossierRessourcesFramework().CheminPOSIX();
        // An empty folder gives an empty path, not a bare file name that would be looked up in the
        // current directory. The constructor stops at once on an empty path.
        gInstanceHistorique = std::make_unique<DicoHistorique>(
            UniChemin((dossier.empty() ? std::string() : dossier + "/" + kNomFichier).c_str()));
    }
    return *gInstanceHistorique;
}

void DicoHistorique::Libere()
{
    std::lock_guard<std::mutex> verrou(gVerrouInstanceHistorique);
    gInstanceHistorique.reset();
    CodeHuffmanUniChaineHistorique::LibereInstance();
}

DicoHistorique::DicoHistorique(const UniChemin& chemin)
    : monCheminUtf8(chemin.DonneUTF8()), monCode(std::make_unique<CodeHuffmanUniChaineHistorique>())
{
    if (monCheminUtf8.empty()) return;
    maProjection = bdx::ProjectionFichier::Ouvre(monCheminUtf8);
    if (!maProjection) return;
    // False comes back only when the first table is refused. The mapping is then dropped, and
    // Cherche answers false for any key.
    if (!LisTables()) maProjection.reset();
}

DicoHistorique::~DicoHistorique() = default;

// Finds each table from the end of the one before it, since the file holds no directory. A first
// table with 3 entries, widths 2 and 3 and 40 bytes of data ends at 0 + 14 + 3 * 5 + 40 = 69,
// where the second header starts.
bool DicoHistorique::LisTables()
{
    static const char* const kNoms[] = {"authors", "sources", "attestations", "words"};
    const std::uint64_t taille = maProjection->DonneTaille();
    std::uint64_t debut = 0;
    for (int t = 0; t < 4; ++t) {
        Table& table = mesTables[t];
        table = Table{};
        CurseurOctets c(maProjection->DonneOctets(), maProjection->DonneTaille());
        // The start must fit the 32 bits of Table::debut. The sum is made in 64 bits, so it cannot
        // wrap before it is compared with the file's size.
        bool bon = debut <= 0xFFFFFFFFu && debut + kTailleEntete <= taille;
        if (bon) {
            c.Positionne(static_cast<unsigned long>(debut + 4));
            table.debut = static_cast<std::uint32_t>(debut);
            // The order of the tests matters: Fin computes from the four fields the reads have
            // just filled. Widths stop at 4 because keys and offsets are read into 32-bit numbers.
            bon = c.LisOctet(table.largeurCle) && c.LisOctet(table.largeurValeur) &&
                  c.LisPetitBoutiste(4, table.nombre) && c.LisPetitBoutiste(4, table.tailleDonnees) &&
                  table.largeurCle >= 1 && table.largeurCle <= 4 && table.largeurValeur >= 1 &&
                  table.largeurValeur <= 4 && table.Fin() <= taille;
        }
        if (!bon) {
            plat::JournalF("historique", "%s: the %s table is damaged: refused with the tables after it",
                           monCheminUtf8.c_str(), kNoms[t]);
            // The refused table may be half filled, so its descriptor is cleared too. With valide
            // false, Cherche refuses it before using any of its numbers.
            for (int k = t; k < 4; ++k) mesTables[k] = Table{};
            // A damaged first table leaves nothing usable. With t = 2 the authors and sources stay
            // readable, but EstOuvert is false because the words table was cleared.
            return t > 0;
        }
        table.valide = true;
        debut = table.Fin();
    }
    return true;
}

// On true, the cursor stands on the first data byte of the key's entry, and the caller reads on
// from there. An absent key, a refused table and an entry that does not hold all give false.
bool DicoHistorique::Cherche(const Table& table, std::uint32_t cle, CurseurOctets& c) const
{
    if (!table.valide || !maProjection) return false;
    // The cursor starts at the beginning of the file, so positions are absolute, but it ends at
    // the table's end: a damaged entry cannot be read on into the next table.
    c = CurseurOctets(maProjection->DonneOctets(), static_cast<std::size_t>(table.Fin()));
    const unsigned largeur = table.largeurCle + table.largeurValeur;
    const std::uint64_t index = table.debut + static_cast<std::uint64_t>(kTailleEntete);
    std::uint32_t bas = 0, haut = table.nombre;
    while (bas < haut) {
        // haut - bas - 1 cannot wrap since bas < haut here, and milieu stays below haut, so each
        // pass shrinks the range. With bas = 0 and haut = 4 the middle is 0 + 3 / 2 = 1.
        const std::uint32_t milieu = bas + (haut - bas - 1) / 2;
        c.Positionne(static_cast<unsigned long>(index + static_cast<std::uint64_t>(largeur) * milieu));
        std::uint32_t lue = 0;
        if (!c.LisPetitBoutiste(table.largeurCle, lue)) return false;
        if (lue == cle) {
            std::uint32_t decalage = 0;
            // Offsets count from the start of the data, just after the index. For a table at 0
            // with 3 entries of 5 bytes the data starts at 14 + 15 = 29, so offset 7 means byte
            // 36.
            if (!c.LisPetitBoutiste(table.largeurValeur, decalage) || decalage >= table.tailleDonnees) return false;
            c.Positionne(
                static_cast<unsigned long>(index + static_cast<std::uint64_t>(largeur) * table.nombre + decalage));
            return !c.EstEnEchec();
        }
        if (cle > lue)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return false;
}

bool DicoHistorique::DonneHistorique(std::int32_t numero, Historique* historique, std::int32_t* compte1,
                                     std::int32_t* compte2)
{
    std::lock_guard<std::mutex> verrou(monVerrou);
    auto cherche = static_cast<std::uint32_t>(numero);
    // The loop runs once for the number asked and once for each redirect: 9 lookups at most for 8
    // redirects.
    for (int renvois = 0; renvois <= kNbRenvoisMax; ++renvois) {
        std::uint32_t cible = 0;
        if (LisEntree(cherche, historique, compte1, compte2, cible)) return true;
        if (cible == 0 || cible == cherche) return false;
        cherche = cible;
    }
    return false;
}

// One word entry: true when read; false with `renvoi` set for a redirect,
// or 0 when absent or damaged.
bool DicoHistorique::LisEntree(std::uint32_t numero, Historique* historique, std::int32_t* compte1,
                               std::int32_t* compte2, std::uint32_t& renvoi)
{
    renvoi = 0;
    CurseurOctets c(nullptr, 0);
    if (!Cherche(mesTables[kMots], numero, c)) return false;
    // Reset before the flags are read, so after a redirect the next call replaces the number and
    // lists with the target's. When the answer is false the record may be partly filled: only the
    // returned value tells whether to use it.
    if (historique != nullptr) {
        historique->noMot = static_cast<std::int32_t>(numero);
        historique->siecles = bdx::ListeT<Siecle>();
        historique->numeros = bdx::ListeT<std::int32_t>();
    }
    std::uint8_t drapeaux = 0;
    if (!c.LisOctet(drapeaux)) return false;
    if ((drapeaux & 0x01) != 0) {
        std::uint32_t cible = 0;
        if (c.LisCompact32(cible) && cible != numero) renvoi = cible;
        return false;
    }
    std::uint32_t n1 = 0, n2 = 0;
    if (!c.LisCompact32(n1) || !c.LisCompact32(n2)) return false;
    if (compte1 != nullptr) *compte1 = static_cast<std::int32_t>(n1);
    if (compte2 != nullptr) *compte2 = static_cast<std::int32_t>(n2);
    // Without a record the call ends here: the counts are enough to tell that the word has a
    // history, and no attestation is read.
    if (historique == nullptr) return true;
    if ((drapeaux & 0x02) != 0) {
        std::uint32_t n = 0;
        if (!c.LisCompte(n)) return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint32_t v = 0;
            if (!c.LisCompact32(v)) return false;
            historique->numeros.AjouteFin(static_cast<std::int32_t>(v));
        }
    }
    std::uint32_t nbSiecles = 0;
    // The 2 matches the two compact numbers with which each century starts, its own number and its
    // count of attestations.
    if (!c.LisCompte(nbSiecles, 2)) return false;
    for (std::uint32_t s = 0; s < nbSiecles; ++s) {
        Siecle siecle;
        std::uint32_t no = 0, nbAttestations = 0;
        if (!c.LisCompact32(no) || !c.LisCompte(nbAttestations)) return false;
        siecle.numero = static_cast<std::int32_t>(no);
        for (std::uint32_t a = 0; a < nbAttestations; ++a) {
            Attestation attestation;
            // Only the keys are stored in this pass. The attestations are read from their own
            // table once the word's entry has been read whole.
            if (!c.LisCompact32(attestation.cle)) return false;
            siecle.attestations.AjouteFin(attestation);
        }
        historique->siecles.AjouteFin(siecle);
    }
    // The counter runs through the whole record while the map of known texts starts again with
    // each century. With "roi", "roy", "roi" in century 12 and "roi" in century 13, the indexes
    // are 0, 1, 0 and 2.
    std::int32_t compteur = 0;
    SourcesLues lues;
    for (unsigned long s = 0; s < historique->siecles.DonneTaille(); ++s) {
        Siecle& siecle = historique->siecles[s];
        std::map<std::u16string, std::int32_t> numeros;
        for (unsigned long a = 0; a < siecle.attestations.DonneTaille(); ++a)
            LisAttestation(siecle.numero, siecle.attestations[a], compteur, numeros, lues);
    }
    return true;
}

// Fills what can be read and reports no failure: a missing or damaged attestation stays in its
// century with the fields that could not be read left empty.
void DicoHistorique::LisAttestation(std::int32_t siecle, Attestation& a, std::int32_t& compteur,
                                    std::map<std::u16string, std::int32_t>& numeros, SourcesLues& lues) const
{
    CurseurOctets c(nullptr, 0);
    if (Cherche(mesTables[kAttestations], a.cle, c)) {
        std::uint32_t nbFormes = 0;
        bool bon = c.LisCompact32(a.cleSource) && c.LisCompte(nbFormes, 4);
        for (std::uint32_t f = 0; bon && f < nbFormes; ++f) {
            Forme forme;
            std::uint8_t deduite = 0;
            std::uint32_t debut = 0, longueur = 0;
            bon = c.LisOctet(deduite) && c.LisCompact32(debut) && c.LisCompact32(longueur) &&
                  c.LisTexte(*monCode, forme.texte);
            // The forms read before the damaged one are kept. The quotation, stored after the
            // forms, is then not read, as its place is unknown.
            if (!bon) break;
            // Clearing the top bit keeps both numbers non-negative once signed. DonneTexteCitation
            // and DonneFormesCitation rely on that when they subtract them from the quotation's
            // length.
            forme.debut = static_cast<std::int32_t>(debut & 0x7FFFFFFF);
            forme.longueur = static_cast<std::int32_t>(longueur & 0x7FFFFFFF);
            // The mark is cut before the form is numbered, so "roy?" and "roy" share one index.
            if (forme.texte.TerminePar(U("?"))) {
                forme.incertaine = true;
                forme.texte.EnleveFin(1);
            }
            // The key is the spelling before the u and i replacements below, so two forms that
            // become alike only through them keep separate indexes.
            const std::u16string cle(forme.texte.Vue());
            const auto trouve = numeros.find(cle);
            if (trouve == numeros.end()) {
                forme.index = compteur;
                numeros.emplace(cle, compteur++);
            } else {
                forme.index = trouve->second;
            }
            forme.deduite = deduite == 1;
            // Before the 16th century, v and j were written for u and i.
            if (siecle <= 15) {
                int v = 0;
                // From century 12 to 15 a form whose v is found at its start is left alone: in
                // century 13 "avoir" becomes "auoir" and "vin" stays. Up to century 11 "vin"
                // becomes "uin" as well.
                if (forme.texte.Contient(u'v', &v) && (v != 0 || siecle <= 11)) {
                    forme.texte.Remplace(u'v', u'u');
                    forme.deduite = true;
                }
                if (forme.texte.Contient(u'j')) {
                    forme.texte.Remplace(u'j', u'i');
                    forme.deduite = true;
                }
            }
            a.formes.AjouteFin(forme);
        }
        if (bon) c.LisTexte(*monCode, a.citation);
    }
    // A source that could not be read is remembered too, with empty fields, so the same key is not
    // searched again during the query.
    if (const auto connue = lues.sources.find(a.cleSource); connue != lues.sources.end()) {
        a.cleAuteur = connue->second.cleAuteur;
        a.liens = connue->second.liens;
        a.titreSource = connue->second.titreSource;
    } else {
        if (Cherche(mesTables[kSources], a.cleSource, c)) {
            std::uint32_t nbLiens = 0;
            if (c.LisCompact32(a.cleAuteur) && c.LisCompte(nbLiens)) {
                bool bon = true;
                for (std::uint32_t i = 0; bon && i < nbLiens; ++i) {
                    UniChaine lien;
                    bon = c.LisTexte(*monCode, lien);
                    if (bon) a.liens.AjouteFin(lien);
                }
                if (bon) c.LisTexte(*monCode, a.titreSource);
            }
        }
        Attestation& source = lues.sources[a.cleSource];
        source.cleAuteur = a.cleAuteur;
        source.liens = a.liens;
        source.titreSource = a.titreSource;
    }
    if (const auto connu = lues.auteurs.find(a.cleAuteur); connu != lues.auteurs.end()) {
        a.auteur = connu->second;
        return;
    }
    if (Cherche(mesTables[kAuteurs], a.cleAuteur, c) && c.LisTexte(*monCode, a.auteur)) {
        while (a.auteur.TerminePar(U("*"))) a.auteur.EnleveFin(1);
        while (a.auteur.CommencePar(U("*"))) a.auteur.EnleveDebut(1);
    }
    // Stored after the asterisks are trimmed from both ends, so later attestations of the same
    // author get the trimmed name.
    lues.auteurs[a.cleAuteur] = a.auteur;
}

// ---- Rectified spellings

UniChaine DicoHistorique::DonneTexteRectifie(Mot& lecture)
{
    if (!lecture.ATrait(2678)) return UniChaine();
    char tampon[Mot::kTailleTamponTexte];
    for (std::uint16_t trait : {std::uint16_t{45}, std::uint16_t{42}}) {
        if (!lecture.ATrait(trait)) continue;
        const char* t = lecture.DonneTexteTrait(trait, tampon);
        // The first trait present decides, even when its text is null: trait 42 is then not tried.
        // The text is converted before the buffer it may lie in goes out of scope.
        return UniChaine(t != nullptr ? t : "", UniChaine::kCodageMacRoman);
    }
    return UniChaine();
}

void DicoHistorique::AjouteRectification(Mot& lecture, Historique& historique) const
{
    AjouteTexteRectifie(DonneTexteRectifie(lecture), historique);
}

void DicoHistorique::AjouteTexteRectifie(const UniChaine& texte, Historique& historique) const
{
    if (texte.EstVide()) return;
    // Finds the century, or rebuilds the list with it in ascending place: asked for 20 in 12, 16,
    // 21, it gives 12, 16, 20, 21. The reference returned points into the list, which a later
    // insertion replaces, so it must be used at once.
    const auto siecle = [&](std::int32_t numero) -> Siecle& {
        unsigned long i = 0;
        while (i < historique.siecles.DonneTaille() && historique.siecles[i].numero < numero) ++i;
        if (i == historique.siecles.DonneTaille() || historique.siecles[i].numero != numero) {
            Siecle nouveau;
            nouveau.numero = numero;
            bdx::ListeT<Siecle> siecles(historique.siecles.DonneTaille() + 1);
            for (unsigned long k = 0; k < historique.siecles.DonneTaille(); ++k) {
                if (k == i) siecles.AjouteFin(nouveau);
                siecles.AjouteFin(historique.siecles[k]);
            }
            if (i == historique.siecles.DonneTaille()) siecles.AjouteFin(nouveau);
            historique.siecles = std::move(siecles);
        }
        return historique.siecles[i];
    };
    Forme r;
    r.texte = texte;
    r.index = kIndexRectification;
    // With debut left at 0, the form covers the whole quotation, which is the same text.
    r.longueur = texte.Longueur();
    Attestation conseil;
    conseil.citation = texte;
    conseil.auteur = U("Conseil supérieur de la langue française");
    conseil.titreSource = U("Les rectifications de l’orthographe");
    if (!monAdresseRectifications.empty()) conseil.liens.AjouteFin(U(monAdresseRectifications.c_str()));
    conseil.formes.AjouteFin(r);
    siecle(20).attestations.AjouteFin(conseil);
    Attestation seule;
    seule.formes.AjouteFin(r);
    siecle(21).attestations.AjouteFin(seule);
}

// ---- Quotations

UniChaine DicoHistorique::EchappeEsperluette(const UniChaine& texte)
{
    return texte.Remplace(U("&"), U("&amp;"));
}

// Copies the quotation piece by piece, p being the end of the last form written. For "le roy dit"
// with a form at 3 of length 3 it writes "le ", the format, "roy", the closing text, " dit" and
// "…". Only the quotation's pieces are escaped, so the format and the closing text may hold
// markup.
UniChaine DicoHistorique::DonneTexteCitation(const Attestation& a, const UniChaine& format, const UniChaine& fermeture)
{
    UniChaine resultat;
    const int longueur = a.citation.Longueur();
    int p = 0;
    for (unsigned long i = 0; i < a.formes.DonneTaille(); ++i) {
        const Forme& f = a.formes[i];
        // Forms out of order or out of the quotation are clamped to it.
        const int debut = f.debut < p ? p : (f.debut > longueur ? longueur : f.debut);
        // Compared by subtraction because debut + f.longueur could overflow: a length read from
        // the file can be as large as 0x7FFFFFFF.
        const int fin = f.longueur > longueur - debut ? longueur : debut + f.longueur;
        resultat += EchappeEsperluette(a.citation.SousChaine(p, debut - p));
        UniChaine marque;
        marque.Format(format, static_cast<int>(f.index));
        resultat += marque;
        resultat += EchappeEsperluette(a.citation.SousChaine(debut, fin - debut));
        resultat += fermeture;
        p = fin;
    }
    resultat += EchappeEsperluette(a.citation.SousChaine(p));
    // A quotation without a space, such as a lone word, gets no ending. Otherwise "le roy dit:"
    // ends as "le roy dit…", and a text ending in a full stop stays as it is.
    if (a.citation.Contient(u' ')) {
        if (resultat.TerminePar(U(":")) || resultat.TerminePar(U(";"))) {
            resultat.EnleveFin(1);
            resultat += U("…");
        } else if (resultat.TerminePar(U("..."))) {
            resultat.EnleveFin(3);
            resultat += U("…");
        } else if (!resultat.TerminePar(U(".")) && !resultat.TerminePar(U("?")) && !resultat.TerminePar(U("!")) &&
                   !resultat.TerminePar(U("…"))) {
            resultat += U("…");
        }
    }
    return resultat;
}

bdx::ListeT<UniChaine> DicoHistorique::DonneFormesCitation(const Attestation& a)
{
    bdx::ListeT<UniChaine> textes;
    const int longueur = a.citation.Longueur();
    for (unsigned long i = 0; i < a.formes.DonneTaille(); ++i) {
        const Forme& f = a.formes[i];
        // Also skips each form of an attestation without a quotation, such as the one
        // AjouteTexteRectifie puts in century 21, because 0 >= 0.
        if (f.debut >= longueur) continue;
        const UniChaine t = a.citation.SousChaine(f.debut, f.longueur > longueur - f.debut ? -1 : f.longueur);
        bool vu = false;
        for (unsigned long k = 0; k < textes.DonneTaille() && !vu; ++k) vu = textes[k] == t;
        if (!vu) textes.AjouteFin(t);
    }
    return textes;
}
