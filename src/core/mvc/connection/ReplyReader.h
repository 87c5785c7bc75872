#pragma once

#include "core/mvc/connection/Data.h"
#include "core/protocols/ActionRecord.h"
#include "platform/core/declarations.h"

namespace core {

// Binds the record's reply to a model's reader of the whole raw body; the model is the data
// root's, made now.
template <class Model>
void bindReader(Data& data, const ActionRecord& record,
                void (Model::*reader)(platform::ByteArray&)) {
  const auto model = data.createObject<Model>();
  data.registerDataCallback(
      record, [model, reader](const Reply& reply) { ((*model).*reader)(reply.body); });
}

// Binds the record's reply to a model's reader that tells whether it took the reply: one that
// returns false runs none of the record's listeners, as one that ends early.
template <class Model>
void bindStrictReader(Data& data, const ActionRecord& record,
                      bool (Model::*reader)(platform::ByteArray&)) {
  const auto model = data.createObject<Model>();
  data.registerDataCallback(record, [model, reader](const Reply& reply) {
    reply.listen = ((*model).*reader)(reply.body);
  });
}

}  // namespace core
