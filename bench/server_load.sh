#!/usr/bin/env bash
# Load benchmark of talune-server: wrk at 1,000 connections on loopback, the server pinned
# to two cores and wrk to others, every request the web query of another device (encoded by
# the game's own encoder). Prints requests/s, P50 and P99 latency, and checks that nothing
# was lost: every request answered 200 has its report in the store.
#   bash bench/server_load.sh [sqlite|postgresql|both] [seconds]    (default: both, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
stores="${1:-both}"
seconds="${2:-20}"
connections="${TALUNE_BENCH_CONNECTIONS:-1000}"
[ "$stores" = both ] && stores="sqlite postgresql"

cmake --build --preset release --target talune-server server_status_queries > /dev/null
server=build/release/server/talune-server
scratch="$(mktemp -d /tmp/talune-load-XXXXXX)"
pg_bin=/usr/lib/postgresql/15/bin
pg_owner=""
[ "$(id -u)" -eq 0 ] && pg_owner="runuser -u nobody --"
cleanup() {
  [ -n "${server_pid:-}" ] && kill "$server_pid" 2> /dev/null || true
  [ -d "$scratch/pg" ] && $pg_owner "$pg_bin/pg_ctl" -D "$scratch/pg" -m fast stop > /dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
ulimit -n "$(ulimit -Hn)"

build/release/bench/server_status_queries 200000 > "$scratch/queries.txt"
export TALUNE_QUERIES="$scratch/queries.txt"
cores=$(nproc)
[ "$cores" -ge 4 ] || { echo "needs 4 cores: two for the server, two or more for wrk" >&2; exit 1; }
wrk_cores="2-$((cores > 7 ? 7 : cores - 1))"
wrk_threads=$(( (cores > 7 ? 7 : cores - 1) - 1 ))

start_postgres() {
  [ -x "$pg_bin/initdb" ] || { echo "PostgreSQL 15 is not installed (bash tools/setup.sh)" >&2; exit 1; }
  [ -n "$pg_owner" ] && chown nobody "$scratch"
  $pg_owner "$pg_bin/initdb" -D "$scratch/pg" -A trust -U talune -E UTF8 --locale=C.UTF-8 > /dev/null
  $pg_owner "$pg_bin/pg_ctl" -D "$scratch/pg" -w -l "$scratch/pg.log" \
    -o "-k $scratch -c listen_addresses= -c max_connections=20" start > /dev/null
  echo "postgresql:///postgres?host=$scratch&user=talune"
}

for store in $stores; do
  data="$scratch/data-$store"
  database="$data/reports.sqlite"
  [ "$store" = postgresql ] && database="$(start_postgres)"
  mkdir -p "$data"
  taskset -c "${TALUNE_SERVER_CORES:-0,1}" "$server" --listen 127.0.0.1:0 --data-dir "$data" --database "$database" \
    --rules server/sample_rules.conf --threads 2 > "$scratch/port" 2> "$scratch/server-$store.log" &
  server_pid=$!
  for _ in $(seq 100); do grep -q listening "$scratch/port" && break; sleep 0.05; done
  port=$(sed -n 's/.*:\([0-9]*\)$/\1/p' "$scratch/port")
  taskset -c "$wrk_cores" wrk -t"$wrk_threads" -c"$connections" -d"${seconds}s" --timeout 10s \
    -s bench/server/queries.lua "http://127.0.0.1:$port" > "$scratch/wrk-$store.txt"
  # The server's own view: the bucket of its request-time histogram that holds the 99th
  # percentile, free of the client's scheduling on a shared machine.
  server_p99=$(curl -s "http://127.0.0.1:$port/metrics" | awk -F'[{}" ]+' '
    /^talune_request_seconds_bucket/ { le[n] = $3; count[n++] = $NF }
    END { for (i = 0; i < n; i++) if (count[i] >= 0.99 * count[n - 1]) { print (le[i] == "+Inf" ? "+Inf" : le[i] * 1000) " ms"; exit } }')
  kill -TERM "$server_pid"
  wait "$server_pid"
  server_pid=""
  stored=$("$server" report --data-dir "$data" --database "$database" --chart "$scratch/chart.png" |
           sed -n 's/^reports stored: \([0-9]*\),.*/\1/p')
  answered=$(sed -n 's/^answered_200 //p' "$scratch/wrk-$store.txt")
  echo "== $store: $connections connections, ${seconds} s, server on cores 0-1, wrk on $wrk_cores"
  grep -E '^(requests/s|p50_ms|p99_ms|max_ms|answered_|socket_errors)' "$scratch/wrk-$store.txt"
  echo "server_p99 <= $server_p99 (first line to answer, from /metrics)"
  # wrk stops counting at its deadline while requests are still on their way: those were
  # stored and answered too, but never counted. At most one per connection.
  echo "reports_stored $stored (answered 200: $answered, still on their way at wrk's deadline: $((stored - answered)))"
  if [ "$stored" -lt "$answered" ] || [ $((stored - answered)) -gt "$connections" ]; then
    echo "LOST: reports stored do not match the answers" >&2
    exit 1
  fi
done
