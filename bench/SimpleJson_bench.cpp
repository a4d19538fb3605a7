// SimpleJson against nlohmann-json and RapidJSON on the texts the app really exchanges: the
// analytics dictionaries written for every event and the referral data read for its "code".
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "EventSamples.h"
#include "bridge/SimpleJson.h"

namespace {

// The analytics dictionary as the app holds it: text to text, in insertion order.
using EventData = IVornBridge::EventData;

// Referral data as the Android layer returns it (its JSON writer escapes every slash).
const std::string REFERRAL =
    R"({"code":"K7QX2M","link":"https:\/\/vorngames.page.link\/?link=https%3A%2F%2Fplay.google.)"
    R"(com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.vorn.gunsimulator%26referrer%3DK7QX2M&apn=com.vorn.)"
    R"(gunsimulator"})";

const EventData& Payload(const benchmark::State& state) {
    return state.range(0) == 1 ? ONE_MEMBER : THREE_MEMBERS;
}

// Writing straight from the app's dictionary: each library does what it must to get the text.

void BM_SimpleJson_WriteEvent_SimpleJson(benchmark::State& state) {
    const EventData& data = Payload(state);
    for (auto _ : state) {
        std::string text = SimpleJson::Serialize(data);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SimpleJson_WriteEvent_SimpleJson)->Arg(1)->Arg(3);

void BM_SimpleJson_WriteEvent_Nlohmann(benchmark::State& state) {
    const EventData& data = Payload(state);
    for (auto _ : state) {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        for (const auto& [key, value] : data) {
            json[key] = value;
        }
        std::string text = json.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SimpleJson_WriteEvent_Nlohmann)->Arg(1)->Arg(3);

void BM_SimpleJson_WriteEvent_RapidJson(benchmark::State& state) {
    const EventData& data = Payload(state);
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (const auto& [key, value] : data) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        }
        writer.EndObject();
        std::string text(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SimpleJson_WriteEvent_RapidJson)->Arg(1)->Arg(3);

// Writing a tree that each library already holds in its own value type.

void BM_SimpleJson_WriteTree_SimpleJson(benchmark::State& state) {
    SimpleJson::Dictionary tree;
    for (const auto& [key, value] : Payload(state)) {
        tree.Set(key, value);
    }
    for (auto _ : state) {
        std::string text = SimpleJson::Serialize(tree);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SimpleJson_WriteTree_SimpleJson)->Arg(1)->Arg(3);

void BM_SimpleJson_WriteTree_Nlohmann(benchmark::State& state) {
    nlohmann::ordered_json tree = nlohmann::ordered_json::object();
    for (const auto& [key, value] : Payload(state)) {
        tree[key] = value;
    }
    for (auto _ : state) {
        std::string text = tree.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SimpleJson_WriteTree_Nlohmann)->Arg(1)->Arg(3);

void BM_SimpleJson_WriteTree_RapidJson(benchmark::State& state) {
    rapidjson::Document tree(rapidjson::kObjectType);
    for (const auto& [key, value] : Payload(state)) {
        tree.AddMember(rapidjson::Value(key.c_str(), tree.GetAllocator()),
                       rapidjson::Value(value.c_str(), tree.GetAllocator()), tree.GetAllocator());
    }
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        tree.Accept(writer);
        std::string text(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SimpleJson_WriteTree_RapidJson)->Arg(1)->Arg(3);

// Reading the referral data and taking its member "code" as text.

void BM_SimpleJson_ReadReferralCode_SimpleJson(benchmark::State& state) {
    for (auto _ : state) {
        const SimpleJson::Value data = SimpleJson::Deserialize(REFERRAL);
        const SimpleJson::Value* code = data.Find("code");
        std::string text = code && code->Is<std::string>() ? *code->Get<std::string>() : "";
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * REFERRAL.size()));
}
BENCHMARK(BM_SimpleJson_ReadReferralCode_SimpleJson);

void BM_SimpleJson_ReadReferralCode_Nlohmann(benchmark::State& state) {
    for (auto _ : state) {
        const nlohmann::json data = nlohmann::json::parse(REFERRAL, nullptr, false);
        const auto code = data.find("code");
        std::string text = code != data.end() && code->is_string() ? code->get<std::string>() : "";
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * REFERRAL.size()));
}
BENCHMARK(BM_SimpleJson_ReadReferralCode_Nlohmann);

void BM_SimpleJson_ReadReferralCode_RapidJson(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document data;
        data.Parse(REFERRAL.data(), REFERRAL.size());
        std::string text;
        if (data.IsObject()) {
            // Both iterators const: RapidJSON's != takes a const iterator, which C++20 finds
            // ambiguous with its reversed form when either side has to convert.
            const rapidjson::Document& read = data;
            const auto code = read.FindMember("code");
            if (code != read.MemberEnd() && code->value.IsString()) {
                text.assign(code->value.GetString(), code->value.GetStringLength());
            }
        }
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * REFERRAL.size()));
}
BENCHMARK(BM_SimpleJson_ReadReferralCode_RapidJson);

}  // namespace
