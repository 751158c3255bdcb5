-- The tables of the farm database. Column names follow the forms that write them.
-- Kinds: NUMERIC holds numbers and ids (an empty text assigned to it stores no value);
-- TEXT holds texts exactly as typed, list answers, number texts and date texts.

-- Lookups that come filled with the database -------------------------------------------
CREATE TABLE sector_table (
  sid   INTEGER PRIMARY KEY,
  sname TEXT NOT NULL
);

CREATE TABLE governorate_table (
  gid   INTEGER PRIMARY KEY,
  gname TEXT NOT NULL,
  sid   INTEGER NOT NULL REFERENCES sector_table(sid)
);
CREATE INDEX governorate_by_sector ON governorate_table(sid);

-- Directorate ids are unique across governorates: the farm list selects by did alone.
CREATE TABLE directorate_table (
  did   INTEGER PRIMARY KEY,
  dname TEXT NOT NULL,
  gid   INTEGER NOT NULL REFERENCES governorate_table(gid)
);
CREATE INDEX directorate_by_governorate ON directorate_table(gid);

CREATE TABLE climate_ref_table (
  gid    NUMERIC NOT NULL,
  did    NUMERIC NOT NULL,
  month  NUMERIC NOT NULL,
  avg_tc NUMERIC, avg_rh NUMERIC, ash NUMERIC, msh NUMERIC, ra NUMERIC,
  dws    NUMERIC, max_rh NUMERIC, mws NUMERIC, nws NUMERIC,
  PRIMARY KEY (gid, did, month)
);

-- Farms and the hand-off row ---------------------------------------------------------------
CREATE TABLE farm_table (
  gid                      NUMERIC NOT NULL,
  did                      NUMERIC NOT NULL,
  sid                      NUMERIC,
  fid                      NUMERIC NOT NULL,
  fname                    TEXT,
  area                     NUMERIC,
  plantation_date          TEXT,
  irrigation_method        TEXT,
  user_suggested_interval  TEXT,
  number_of_dripper        TEXT,
  rate_of_dripper_flow     TEXT,
  control_of_dripper       TEXT,
  mulch_used               TEXT,
  organic_manure_name      TEXT,
  organic_manure_qty       TEXT,
  previous_crop            TEXT,
  phosphor_fertilizer_name TEXT,
  r_dist                   TEXT,
  t_dist                   TEXT,
  variety_name             TEXT,
  water_source             TEXT,
  control_of_water         TEXT,
  drainage_system          TEXT,
  type                     TEXT,
  no_of_cult               TEXT,
  equipment                TEXT,
  tunnel_painting          TEXT,
  plastic_age              NUMERIC,
  agriculture_method       TEXT
);
CREATE UNIQUE INDEX farm_key ON farm_table(gid, did, fid);
CREATE INDEX farm_by_directorate ON farm_table(did);
-- The start form points its farm sources at an empty set by a farm id below zero: without this
-- index the engine would read every farm to find none.
CREATE INDEX farm_by_id ON farm_table(fid);

CREATE TABLE select_table (
  gid NUMERIC,
  did NUMERIC,
  sid NUMERIC,
  fid NUMERIC
);

-- Soil, water and site -----------------------------------------------------------------------
CREATE TABLE soil_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  texture           TEXT,
  ph                NUMERIC,
  ec                NUMERIC,
  water_table_level NUMERIC,
  fc                NUMERIC,
  pwp               NUMERIC,
  sp                NUMERIC,
  sbd               NUMERIC
);
CREATE INDEX soil_farm ON soil_table(gid, did, fid);

CREATE TABLE water_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  eciw NUMERIC
);
CREATE INDEX water_farm ON water_table(gid, did, fid);

CREATE TABLE soil_analysis_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  soil_analysis                TEXT,
  precentage_calcium_carbonate NUMERIC,
  calcium_nitrate_quantity     NUMERIC,
  nitrogen_quantity            NUMERIC,
  phosphorus_quantity          NUMERIC,
  potassium_quantity           NUMERIC,
  magnesium_quantity           NUMERIC,
  iron_quantity                NUMERIC,
  zinc_quantity                NUMERIC,
  manganese_quantity           NUMERIC,
  copper_quantity              NUMERIC
);
CREATE INDEX soil_analysis_farm ON soil_analysis_table(gid, did, fid);
-- So is the start form's soil analysis source: a farm id below zero is found without a scan.
CREATE INDEX soil_analysis_by_id ON soil_analysis_table(fid);

CREATE TABLE water_analysis_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  water_analysis      TEXT,
  calcium_quantity    NUMERIC,
  nitrogen_quantity   NUMERIC,
  phosphorus_quantity NUMERIC,
  potassium_quantity  NUMERIC,
  magnasium_quantity  NUMERIC,
  iron_quantity       NUMERIC,
  zinc_quantity       NUMERIC,
  manganese_quantity  NUMERIC,
  copper_quantity     NUMERIC
);
CREATE INDEX water_analysis_farm ON water_analysis_table(gid, did, fid);

CREATE TABLE soil_assessment_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  boron             TEXT,
  rsc               NUMERIC,
  chloride_sulphate NUMERIC,
  sar               NUMERIC,
  profile_depth     NUMERIC,
  ca_carbonate      NUMERIC,
  max_d_tc_ss       NUMERIC,
  min_d_rh_ss       NUMERIC
);
CREATE INDEX soil_assessment_farm ON soil_assessment_table(gid, did, fid);

-- Climate ------------------------------------------------------------------------------------
CREATE TABLE climate_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  month  NUMERIC NOT NULL,
  avg_tc NUMERIC, avg_rh NUMERIC, ash NUMERIC, msh NUMERIC, ra NUMERIC,
  dws    NUMERIC, max_rh NUMERIC, mws NUMERIC, nws NUMERIC
);
CREATE INDEX climate_farm ON climate_table(gid, did, fid);

-- Field operations ---------------------------------------------------------------------------
CREATE TABLE irrigation_op_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  ioid      NUMERIC NOT NULL,
  advisor   TEXT,
  unit      TEXT,
  date1     TEXT,
  water_qty NUMERIC,
  remark1   TEXT
);
CREATE INDEX irrigation_op_farm ON irrigation_op_table(gid, did, fid);

CREATE TABLE fertilization_op_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  foid                   NUMERIC NOT NULL,
  fertilizer_name        TEXT,
  advisor                TEXT,
  unit                   TEXT,
  date                   TEXT,
  fertilizer_qty         NUMERIC,
  methode_of_application TEXT,
  tool                   TEXT,
  remark                 TEXT
);
CREATE INDEX fertilization_op_farm ON fertilization_op_table(gid, did, fid);

CREATE TABLE caring_op_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  coid                  NUMERIC NOT NULL,
  date                  TEXT,
  op_name               TEXT,
  material_name         TEXT,
  material_qty          NUMERIC,
  unit                  TEXT,
  method_of_application TEXT,
  tool                  TEXT,
  advisor               TEXT,
  remark                TEXT
);
CREATE INDEX caring_op_farm ON caring_op_table(gid, did, fid);

CREATE TABLE protection_op_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  poid                  NUMERIC NOT NULL,
  date                  TEXT,
  disorder              TEXT,
  material_name         TEXT,
  material_qty          NUMERIC,
  unit                  TEXT,
  method_of_application TEXT,
  tool                  TEXT,
  advisor               TEXT,
  remark                TEXT
);
CREATE INDEX protection_op_farm ON protection_op_table(gid, did, fid);

CREATE TABLE diagnosis_treatment_op_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  toid                  NUMERIC NOT NULL,
  date                  TEXT,
  disorder              TEXT,
  material_name         TEXT,
  material_qty          NUMERIC,
  unit                  TEXT,
  method_of_application TEXT,
  tool                  TEXT,
  advisor               TEXT,
  remark                TEXT
);
CREATE INDEX diagnosis_treatment_op_farm ON diagnosis_treatment_op_table(gid, did, fid);

CREATE TABLE harvest_op_table (
  gid NUMERIC NOT NULL, did NUMERIC NOT NULL, fid NUMERIC NOT NULL,
  hoid                  NUMERIC NOT NULL,
  date                  TEXT,
  rank                  TEXT,
  qty                   NUMERIC,
  unit                  TEXT,
  method_of_application TEXT,
  tool                  TEXT,
  advisor               TEXT,
  remark                TEXT
);
CREATE INDEX harvest_op_farm ON harvest_op_table(gid, did, fid);
