#pragma once

#include "data/Table.h"

namespace DataBase {

/// An outfit for a cat's standing figure.
struct MCostume : Record<MCostume> {
    Id costume_id = 0;
    Id char_id = 0;
    std::string name;
    std::string description;
    int bangs_id = 0;
    UnixTime start_at = 0;
    UnixTime end_at = 0;

    void columns(Columns& column);
};

class MCostumeDao : public MasterTable<MCostumeDao, MCostume, &MCostume::costume_id> {};

/// A face of a standing figure.
struct MExpression : Record<MExpression> {
    Id expression_id = 0;
    Id char_id = 0;
    int type = 0;
    int eye_id = 0;
    int mouth_id = 0;

    void columns(Columns& column);
};

class MExpressionDao : public MasterTable<MExpressionDao, MExpression, &MExpression::expression_id> {};

}  // namespace DataBase
