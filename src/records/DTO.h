#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

namespace tavik {

/// Base of the records that keep the JSON object they were read from and can be read again.
class DTO {
public:
    DTO() = default;
    DTO(const DTO&) = default;
    DTO(DTO&&) = default;
    DTO& operator=(const DTO&) = default;
    DTO& operator=(DTO&&) = default;
    virtual ~DTO() = default;

    virtual void Parse(const Json& /*node*/) {}

    std::string ToString() const { return _node.IsMissing() ? "empty" : _node.ToString(); }
    std::string ToString(std::string_view prefix) const {
        return _node.IsMissing() ? "empty" : _node.ToIndented(prefix);
    }

protected:
    Json _node;
};

/// Base of the records that are stored or logged as the JSON they came from.
class JsonRecord {
public:
    JsonRecord() = default;
    explicit JsonRecord(Json node) : _node(std::move(node)) {}

    /// "null" for a record that was not read from anything.
    std::string ToString() const { return _node.ToString(); }

protected:
    Json _node;
};

}  // namespace tavik
