/*
 * Throws on behalf of the header's templates, which then need only these declarations, not the
 * exception types.
 */
#include "base/text/TableHache.h"

#include "base/text/Exception.h"
#include "base/text/UniChaine.h"

namespace bdx::detail_table {

void LeveTableNonValide(const char* detail)
{
    // Messages such as kVersionNonGeree contain accented letters, hence the explicit UTF-8.
    throw exceptions::TableNonValide(UniChaine(detail, UniChaine::kCodageUTF8));
}

void LeveOperationInvalide()
{
    throw exceptions::OperationInvalide();
}

void LevePointeurInvalide()
{
    throw exceptions::PointeurInvalide();
}

}  // namespace bdx::detail_table
