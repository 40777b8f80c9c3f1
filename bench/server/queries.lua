-- wrk: every request is a web query of another device, from the file named by
-- TALUNE_QUERIES (one target a line, as bench/server/status_queries.cpp prints them);
-- at the end, the answers by status, the requests and the latency percentiles.
local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  targets = {}
  for line in io.lines(os.getenv("TALUNE_QUERIES")) do
    targets[#targets + 1] = line
  end
  position = math.random(#targets)
  ok = 0
  other = 0
end

function request()
  position = position % #targets + 1
  return wrk.format("GET", targets[position])
end

function response(status, headers, body)
  if status == 200 then ok = ok + 1 else other = other + 1 end
end

function done(summary, latency, requests)
  local answered, refused = 0, 0
  for _, thread in ipairs(threads) do
    answered = answered + thread:get("ok")
    refused = refused + thread:get("other")
  end
  local seconds = summary.duration / 1e6
  io.write(string.format("requests/s %.0f\n", summary.requests / seconds))
  io.write(string.format("p50_ms %.3f\np99_ms %.3f\nmax_ms %.3f\n", latency:percentile(50) / 1000,
                         latency:percentile(99) / 1000, latency.max / 1000))
  io.write(string.format("answered_200 %d\nanswered_other %d\n", answered, refused))
  local e = summary.errors
  io.write(string.format("socket_errors connect %d read %d write %d timeout %d\n", e.connect, e.read, e.write, e.timeout))
end
