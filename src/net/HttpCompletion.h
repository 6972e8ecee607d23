#pragma once

#include <type_traits>

#include "net/HttpWrapper.h"

// How a reply becomes a record, for the files that hold the endpoints.
namespace tavik {

template <class Record>
ResultCallback HttpWrapper::Completion(ReplyCallback<Record> callback) {
    return {*this, [callback = std::move(callback)](HttpResponseResult result) {
                const Json reply = ReadReply(result);
                if (!result.Success) return callback(result, nullptr);
                const Record record(reply);
                if constexpr (requires { record.IsComplete(); }) {
                    if (!record.IsComplete()) {
                        RefuseEmpty(result, "record");
                        return callback(result, nullptr);
                    }
                }
                callback(result, &record);
            }};
}

/// A record that can be empty is so on failure; any other is read from the error's body.
template <class Record>
ResultCallback HttpWrapper::Completion(RecordCallback<Record> callback) {
    return {*this, [callback = std::move(callback)](HttpResponseResult result) {
                const Json reply = ReadReply(result);
                if constexpr (std::is_default_constructible_v<Record>) {
                    if (!result.Success) return callback(result, Record());
                }
                callback(result, Record(reply));
            }};
}

}  // namespace tavik
