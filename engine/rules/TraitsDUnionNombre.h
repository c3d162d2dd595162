#pragma once
// The report on the hyphens of a number written in letters, which the
// numeral walk of the finished tree makes once it has found them wrong
// (PassesPhrase::signaleNumeral): with the rectified spelling required, the
// recommendation of a hyphen between all the parts; else the remark that
// the hyphens are inconsistent. `joint`: the walk expected the joined form
// (number 307; else 308).

class SArbre;

void SignaleTraitsDUnionNombre(SArbre* nombre, bool joint);
