// The random-word table: the input is the file's bytes. Any bytes must be
// read as a table or refused with no entry; every entry of a table read has
// a class and a lexeme above 0, in increasing order, and the entries fit in
// the input.
#include <cstdint>
#include <vector>

#include "base/io/TableHasard.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    bdx::TableHasard table;
    const bool lue = table.Lis(donnees, taille);
    FUZZ_VERIFIE(lue || table.DonneNbEntrees() == 0);
    FUZZ_VERIFIE(table.DonneNbEntrees() <= taille / 4);
    std::uint32_t precedente = 0;
    std::size_t parClasses = 0;
    for (std::size_t i = 0; i < table.DonneNbEntrees(); ++i) {
        const std::uint32_t e = table.DonneEntree(i);
        FUZZ_VERIFIE(bdx::TableHasard::Lexie(e) > precedente);
        precedente = bdx::TableHasard::Lexie(e);
        bool classe = false;
        for (int k = 0; k < bdx::TableHasard::kNbClasses; ++k) classe = classe || bdx::TableHasard::EstDeClasse(e, k);
        FUZZ_VERIFIE(classe);
        FUZZ_VERIFIE(table.Contient(precedente) && table.Cherche(precedente) == e);
    }
    for (int k = 0; k < bdx::TableHasard::kNbClasses; ++k) parClasses += table.DonneNbDeClasse(k);
    FUZZ_VERIFIE(parClasses >= table.DonneNbEntrees());
    FUZZ_VERIFIE(table.DonneEntree(table.DonneNbEntrees()) == 0);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using T = bdx::TableHasard;
    std::vector<Octets> graines;
    graines.push_back(T::Ecris({}));
    graines.push_back(T::Ecris({1 | T::BitClasse(0), 2 | T::BitClasse(1)}));
    graines.push_back(T::Ecris({42 | T::BitClasse(2) | T::BitClasse(3), 1000 | T::BitClasse(4) | T::BitClasse(5),
                                90352 | T::BitClasse(6), T::kMaxLexie | T::BitClasse(7)}));
    return graines;
}
