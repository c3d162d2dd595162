// The table file: the input is loaded as a table of integers and as a table
// of lexeme associations. A refused file must leave the table as it was; a
// loaded one must find every record it holds, take insertions and removals in
// bounded time and write itself back to a file that loads to the same table.
#include <vector>

#include "base/io/Associations.h"
#include "base/text/Exception.h"
#include "base/text/TableHache.h"
#include "base/text/TamponMemoire.h"
#include "tests/fuzz/Harnais.h"

namespace {

// The table with its slots visible, to check what the loader placed.
template <class Cle, class Valeur>
class TableVisible : public bdx::TableHache<Cle, Valeur> {
public:
    using bdx::TableHache<Cle, Valeur>::TableHache;
    template <class F>
    void PourChaqueCase(F f) const
    {
        for (uint64_t i = 0; this->maTable && i < this->maTailleTable; ++i)
            if (this->maTable[i].EstOccupe()) f(this->maTable[i].cle, this->maTable[i].valeur);
    }
};

fuzz::Octets Ecrit(const bdx::TableHache<int32_t, int32_t>& table)
{
    bdx::TamponMemoire tampon(256);
    table.Ecris(tampon);
    const unsigned char* d = tampon.DonneDonnees();
    return fuzz::Octets(d, d + tampon.DonneTaille());
}

void Charge(bdx::TableHache<int32_t, int32_t>& table, const uint8_t* d, size_t n)
{
    bdx::TamponMemoire tampon(reinterpret_cast<char*>(const_cast<uint8_t*>(d)), static_cast<long>(n));
    table.Lis(tampon);
}

void EssaieEntiers(const uint8_t* d, size_t n)
{
    TableVisible<int32_t, int32_t> table(7);
    try {
        Charge(table, d, n);
    } catch (const bdx::exceptions::TableNonValide&) {
        FUZZ_VERIFIE(!table.EstAlloue() && table.DonneNbElements() == 0);
        return;
    }
    // Every record is found where the probe looks for it, once.
    uint64_t nombre = 0;
    std::vector<int32_t> cles;
    table.PourChaqueCase([&](int32_t cle, int32_t valeur) {
        int32_t lue = 0;
        FUZZ_VERIFIE(table.Contient(cle, &lue) && lue == valeur);
        cles.push_back(cle);
        ++nombre;
    });
    FUZZ_VERIFIE(nombre == table.DonneNbElements());
    // Insertions of present and absent keys end, and keep the count.
    for (int32_t cle : cles) {
        table.Mets(cle, 1);
        FUZZ_VERIFIE(table.DonneNbElements() == nombre);
    }
    for (int32_t k = 0; k < 24; ++k) {
        const int32_t cle = static_cast<int32_t>(0x5EED0000 + k * 65537);
        const bool present = table.Contient(cle);
        table.Mets(cle, k);
        if (!present) ++nombre;
        FUZZ_VERIFIE(table.DonneNbElements() == nombre);
    }
    if (!cles.empty()) {
        FUZZ_VERIFIE(table.Enleve(cles.front()));
        FUZZ_VERIFIE(!table.Contient(cles.front()));
        --nombre;
    }
    // Written and loaded again: the same keys and values.
    const fuzz::Octets copieOctets = Ecrit(table);
    TableVisible<int32_t, int32_t> copie(7);
    Charge(copie, copieOctets.data(), copieOctets.size());
    FUZZ_VERIFIE(copie.DonneNbElements() == nombre);
    table.PourChaqueCase([&](int32_t cle, int32_t valeur) {
        int32_t lue = 0;
        FUZZ_VERIFIE(copie.Contient(cle, &lue) && lue == valeur);
    });
}

void EssaieAssociations(const uint8_t* d, size_t n)
{
    TableAssociations table(113, 0.8f);
    bdx::TamponMemoire tampon(reinterpret_cast<char*>(const_cast<uint8_t*>(d)), static_cast<long>(n));
    try {
        table.Lis(tampon);
    } catch (const bdx::exceptions::TableNonValide&) {
        return;
    }
    for (int32_t lexie = 0; lexie < 8; ++lexie)
        for (unsigned index = 0; index < 4; ++index) (void)DonneAssociation(&table, lexie, index);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    EssaieEntiers(donnees, taille);
    EssaieAssociations(donnees, taille);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    {
        bdx::TableHache<int32_t, int32_t> vide(113);
        graines.push_back(Ecrit(vide));
    }
    for (int nombre : {1, 5, 40}) {
        bdx::TableHache<int32_t, int32_t> table(5, nombre == 40 ? 0.5f : 0.8f);
        for (int i = 0; i < nombre; ++i) table.Mets(i * 7919 - 100, i);
        graines.push_back(Ecrit(table));
    }
    {
        TableAssociations table(7, 0.8f);
        for (int32_t lexie = 1; lexie < 6; ++lexie) {
            Associations a;
            a.Mets(static_cast<unsigned>(lexie), static_cast<unsigned char>(lexie * 3));
            table.Mets(lexie * 101, a);
        }
        bdx::TamponMemoire tampon(256);
        table.Ecris(tampon);
        const unsigned char* d = tampon.DonneDonnees();
        graines.emplace_back(d, d + tampon.DonneTaille());
    }
    return graines;
}
